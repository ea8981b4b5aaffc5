// The exercise catalogue, the fluids and the start of an exercise.
#include "core/catalogue.h"

#include "ui/main_window.h"

const std::array<TFluid, 3> aFluids = {{
    {u"eau"_s, 1000},
    {u"essence"_s, 700},
    {u"huile"_s, 850},
}};

QString ExerciseCaption(int n)
{
    switch (n) {
    case 1: return u"Circulation d’un fluide dans une conduite"_s;
    case 2: return u"Vidange d'un réservoir par un orifice"_s;
    case 3: return u"Vidange d'un réservoir par un siphon"_s;
    case 4: return u"Remplissage d'un bassin à l'aide d'une pompe"_s;
    case 5: return u"Mesure de la vitesse d'écoulement d'un fluide (Pitot)"_s;
    case 6: return u"Mesure du débit d'un fluide: Tube de Venturi"_s;
    case 7: return u"Mesure du débit d'un fluide: Tube de Venturi vertical"_s;
    }
    return QString();
}

QString IntroText(int n)
{
    switch (n) {
    case 1:
        return u"Un fluide, supposé parfait et à une pression donnée, est acheminé dans une conduite en position horizontale. "_s;
    case 2:
        return u"Un réservoir cylindrique contient un fluide, supposé parfait, qui s'écoule par un petit orifice, situé à sa base. "_s;
    case 3:
        return u"Un siphon de diamètre d est alimenté par un réservoir de grandes dimensions par rapport à d (le niveau du fluide dans le réservoir "_s
            + u"variant très lentement) et contenant un fluide, supposé parfait."_s;
    case 4:
        return u"Un bassin est rempli en pompant de d'eau (supposé fluide parfait) à travers une conduite de diamètre d à partir d'un lac."_s;
    case 5:
        return u"Mesure de la vitesse d'écoulement d'un fluide, supposé parfait, dans une conduite à l'aide de deux tubes plongeant dans le liquide."_s;
    case 6:
        return u"Mesure de la vitesse d'écoulement d'un fluide, supposé parfait, dans un tube de Venturi, constitué d' une conduite principale A de "_s
            + u"diamètre D et subissant un étranglement de diamètre d en B."_s;
    case 7:
        return u"Mesure de la vitesse d'écoulement d'un fluide, supposé parfait, dans un tube de Venturi vertical, constitué d' une conduite "_s
            + u"principale A de diamètre D et subissant un étranglement de diamètre d en B."_s;
    }
    return QString();
}

QString ExercisePictureName(int n)
{
    return u"fluides"_s + QString::number(n) + u".jpg"_s;
}

void StartExercise(int iExercise, const QString& text, TMemo& edDetails, TEditArray& edValues, TRealArray& rValues,
    TRealArray& rAnswers, TBoolArray& bGiven, int& iQuestions, int& iCorrect)
{
    TfRivulon2& form = *fRivulon2;
    edDetails.Lines.Clear();
    edDetails.Lines.Add(text);
    form.imExercise.LoadFromFile(ExercisePictureName(iExercise));
    ResetSlots(edValues, rValues, rAnswers, bGiven, true);
    form.laPressure1.SetCaption(u"Pression P₁"_s);
    form.laPressure2.SetCaption(u"Pression P₂"_s);
    form.laSpeed1.SetCaption(u"Vitesse V₁"_s);
    form.laSpeed2.SetCaption(u"Vitesse V₂"_s);
    for (int k = 1; k <= SlotCount; ++k) {
        form.SlotControls(k).SetVisible(k <= 6);
    }
    iQuestions = 0;
    iCorrect = 0;
}
