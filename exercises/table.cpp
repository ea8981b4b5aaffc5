// SPDX-License-Identifier: GPL-3.0-or-later
// The table of exercises and the fluids.
#include "exercises/table.h"

#include "exercises/models.h"

#include <QCoreApplication>

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>

namespace {

// The fluids' names, in French, the texts' own language.
const char* const FluidNames[] = {
    QT_TRANSLATE_NOOP("Fluids", "eau"),
    //: Motor fuel (petrol, gasoline), the liquid of some questions.
    QT_TRANSLATE_NOOP("Fluids", "essence"),
    QT_TRANSLATE_NOOP("Fluids", "huile"),
};

}  // namespace

const std::array<TFluid, 3> aFluids = {{
    {QString::fromUtf8(FluidNames[0]), 1000},
    {QString::fromUtf8(FluidNames[1]), 700},
    {QString::fromUtf8(FluidNames[2]), 850},
}};

TFluid Fluid(int row)
{
    TFluid fluid = aFluids.at(std::size_t(row));
    fluid.Name = Tr("Fluids", FluidNames[row]);
    return fluid;
}

namespace {

std::deque<TExercise>& Table()
{
    // A deque: a row added by a test leaves the references to the others valid.
    static std::deque<TExercise> table = {
        {u"pipe"_s, QT_TRANSLATE_NOOP("Exercises", "Circulation d’un fluide dans une conduite"),
            QT_TRANSLATE_NOOP("Exercises",
                "Un fluide, supposé parfait et à une pression donnée, est acheminé dans une conduite en position "
                "horizontale."),
            TFluidChoice::WaterOrPetrol, 0, PipeQuestion},
        {u"orifice"_s, QT_TRANSLATE_NOOP("Exercises", "Vidange d’un réservoir par un orifice"),
            QT_TRANSLATE_NOOP("Exercises",
                "Un réservoir cylindrique contient un fluide, supposé parfait, qui s’écoule par un petit orifice, "
                "situé à "
                "sa base."),
            TFluidChoice::WaterOrPetrol, 9, OrificeQuestion},
        {u"siphon"_s, QT_TRANSLATE_NOOP("Exercises", "Vidange d’un réservoir par un siphon"),
            QT_TRANSLATE_NOOP("Exercises",
                "Un siphon de diamètre d est alimenté par un réservoir de grandes dimensions par rapport à d (le "
                "niveau du "
                "fluide dans le réservoir variant très lentement) et contenant un fluide, supposé parfait."),
            TFluidChoice::WaterOrPetrol, 0, SiphonQuestion},
        {u"pump"_s, QT_TRANSLATE_NOOP("Exercises", "Remplissage d’un bassin à l’aide d’une pompe"),
            QT_TRANSLATE_NOOP("Exercises",
                "Un bassin est rempli en pompant de l’eau (fluide supposé parfait) à travers une conduite de diamètre "
                "d à "
                "partir d’un lac."),
            TFluidChoice::Water, 0, PumpQuestion},
        {u"pitot"_s, QT_TRANSLATE_NOOP("Exercises", "Mesure de la vitesse d’écoulement d’un fluide (Pitot)"),
            QT_TRANSLATE_NOOP("Exercises",
                "Mesure de la vitesse d’écoulement d’un fluide, supposé parfait, dans une conduite à l’aide de deux "
                "tubes "
                "plongeant dans le liquide."),
            TFluidChoice::WaterOrPetrol, 0, PitotQuestion},
        {u"venturi"_s, QT_TRANSLATE_NOOP("Exercises", "Mesure du débit d’un fluide\u00A0: tube de Venturi"),
            QT_TRANSLATE_NOOP("Exercises",
                "Mesure de la vitesse d’écoulement d’un fluide, supposé parfait, dans un tube de Venturi constitué "
                "d’une "
                "conduite principale A de diamètre D et subissant un étranglement de diamètre d en B."),
            TFluidChoice::Water, 0, VenturiQuestion},
        {u"venturi_vertical"_s,
            QT_TRANSLATE_NOOP("Exercises", "Mesure du débit d’un fluide\u00A0: tube de Venturi vertical"),
            QT_TRANSLATE_NOOP("Exercises",
                "Mesure de la vitesse d’écoulement d’un fluide, supposé parfait, dans un tube de Venturi vertical "
                "constitué d’une conduite principale A de diamètre D et subissant un étranglement de diamètre d en B."),
            TFluidChoice::Water, 0, VenturiVerticalQuestion},
    };
    return table;
}

// Draws as a fixed stream does, but gives its first draw: the kind of question, in every model
// that has kinds.
class KindDraws : public TDraws {
public:
    explicit KindDraws(int kind) : fKind(kind) { }
    int Draw(int n) override
    {
        if (fFirst) {
            fFirst = false;
            return std::min(fKind, n - 1);
        }
        return fRandom.Draw(n);
    }

private:
    int fKind;
    bool fFirst = true;
    TRandom fRandom{1};
};

}  // namespace

TExtraExercise::TExtraExercise(TExercise row)
{
    Table().push_back(std::move(row));
}

TExtraExercise::~TExtraExercise()
{
    Table().pop_back();
}

int ExerciseCount()
{
    return int(Table().size());
}

bool IsExercise(int n)
{
    return n >= 1 && n <= ExerciseCount();
}

const TExercise& Exercise(int n)
{
    if (!IsExercise(n))
        throw std::out_of_range("no exercise " + std::to_string(n));
    return Table()[std::size_t(n - 1)];
}

QString ExerciseCaption(int n)
{
    return IsExercise(n) ? QCoreApplication::translate("Exercises", Exercise(n).caption.toUtf8().constData())
                         : QString();
}

QString IntroText(int n)
{
    return IsExercise(n) ? QCoreApplication::translate("Exercises", Exercise(n).intro.toUtf8().constData()) : QString();
}

QString ExercisePictureName(int n)
{
    return u"fluides"_s + QString::number(n) + u".jpg"_s;
}

TLayoutChange StartLayout(int n)
{
    // Kind 1: for exercise 1 the exit speed, the layout the window opens with. Drawn at each start
    // (one question, no mistakes), so that a row added to the table has its own.
    KindDraws draws(1);
    const TQuestion q = Exercise(n).model({draws, 9.8, aFluids[0], u',', false});
    TLayoutChange change;
    for (int k = 1; k <= SlotCount; ++k)
        change[std::size_t(k)] = q.Layout(k);
    return change;
}

int ChooseFluid(int n, TDraws& draws)
{
    return Exercise(n).fluid == TFluidChoice::WaterOrPetrol ? draws.Draw(2) : 0;
}

TQuestion DrawExercise(int n, const TDrawInputs& inputs)
{
    const TExercise& exercise = Exercise(n);
    TDrawInputs in = inputs;
    in.timeSlot = exercise.timeSlot;
    TQuestion q = exercise.model(in);
    q.exercise = n;
    q.fluid = inputs.fluid;
    q.g = inputs.g;
    q.separator = inputs.separator;
    return q;
}

TQuestion DrawQuestion(int n, TDraws& draws, double g, QChar separator, bool mistakes)
{
    return DrawExercise(n, {draws, g, Fluid(ChooseFluid(n, draws)), separator, mistakes});
}
