// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's typical mistakes: how a model lists them for its question, the messages that the
// exercises share, and how a typed answer is read: as a typical mistake, as the right method with
// rounded intermediate values, or as following from wrong earlier answers.
//
// Each model works out, with its own relations and the question's numbers, the value that each
// typical mistake gives in each asked slot, the chain of results that a learner writes down on
// the way (to know how far rounding them can take an answer), and which asked slots follow from
// which. The list then makes of each value a learner can show one message:
//  - a mistake whose value reads as the right one, or lies within what rounding the carried
//    results can give, is never named: a learner who rounds would be sent to a false fix;
//  - mistakes that give one displayed value are named together in one message ("Votre valeur est
//    celle qu’on obtient en …, ou bien en … : vérifiez …"), except that a mistake whose value is a
//    plain one, written without working (Patm, 0), is named alone: reaching that very value by a
//    slip in a calculation is a coincidence of rounding, and the plain reading is the likelier.
#pragma once

#include "exercises/display.h"
#include "exercises/question.h"

#include <random>
#include <vector>

// What a typical mistake is, in two whole phrases: what gives the value, after "Votre valeur est
// celle qu’on obtient" ("en oubliant le facteur 2 de 2·g·H"), and what to check, after "vérifiez"
// ("V₂ = √(2·g·H)").
struct TSays {
    QString cause, check;
    // The value is one written down without working (Patm, 0): it is named alone (see above).
    bool plain = false;
};

// How a learner writes down a carried result.
enum class TRounding : std::uint8_t {
    Exact,    // with every decimal
    Shown,    // with the decimals the window writes (three, more for very small values)
    Figures,  // with three significant figures
};

// A learner's chain of the worked solution: every result that the solution writes down and a
// learner carries into the next line goes through the carry, which hands it back as it is, rounded
// as a learner writes it, or, while the spread of rounding is measured, moved by as much as
// rounding can move it.
class TCarry {
public:
    TCarry() = default;
    // Every carried result written as `rounding` says; `random` (when given) draws the rounding of
    // each result among the three.
    explicit TCarry(TRounding rounding, std::mt19937_64* random = nullptr) : fRounding(rounding), fRandom(random) { }
    double operator()(double x);
    // How many results have been carried so far.
    int Count() const { return fCount; }
    // While measuring: result `index` moved by `sign` times its spread.
    static TCarry Moving(int index, double sign);
    // A result as given to the carry, and written as the window writes it and with three figures.
    struct Written {
        double x, shown, figures;
    };
    // Result i written as (*ways)[i] says, every decimal kept beyond the last; `written` holds, per
    // result, each value it was given and its written forms, which the carry reuses.
    static TCarry Writing(const std::vector<TRounding>* ways, std::vector<std::vector<Written>>* written);

private:
    TRounding fRounding = TRounding::Exact;
    std::mt19937_64* fRandom = nullptr;
    int fCount = 0;
    int fMoved = -1;
    double fSign = 0;
    const std::vector<TRounding>* fWays = nullptr;
    std::vector<std::vector<Written>>* fWritten = nullptr;
};

// An array of slot values with none worked out yet (not numbers), for a chain to fill.
TRealArray NoValues();

// How far writing x down rounded can move it: half a unit of the last decimal the window writes,
// or of the third significant figure, whichever is larger.
double RoundingSpread(double x);
// x rounded as a learner writes it.
double Rounded(double x, TRounding rounding);

// Collects the mistakes of one question as its model works them out, then makes one message of
// each value (see above). A value that is not a finite number is left out.
class TMistakeList {
public:
    // `question`: its expected values already written; `timeSlot`: the slot typed as h:mm (0: none).
    TMistakeList(const TQuestion& question, int timeSlot) : fQuestion(question), fTimeSlot(timeSlot)
    {
        fEntries.reserve(64);
    }
    // A mistaken value of slot k in the slot's unit; in the time slot, hours + minutes / 100.
    void Add(int slot, const char* kind, const TSays& says, double value);
    // A mistaken time in seconds, typed h:mm in the time slot (left out from 100 h, which h:mm cannot hold).
    void AddTime(int slot, const char* kind, const TSays& says, double seconds);
    // The right time written in another unit instead of h:mm: `value` in hours, minutes or seconds.
    void AddNumber(int slot, TTyped typed, double value);
    // The learner's chain of the worked solution (see TQuestion::chain).
    void Chain(std::function<TRealArray(TCarry&)> chain) { fChain = std::move(chain); }
    // Slot k worked out from the asked slots `from` (the time slot in seconds).
    void Carried(int slot, QList<int> from, const TRelation& value);
    // Measures the spread of rounding, makes one message of each value and moves them into the question.
    void MoveInto(TQuestion& question);

private:
    void Put(TMistake mistake, bool plain);
    struct Entry {
        TMistake mistake;
        double shown;  // the value as it reads once written
        bool plain;
    };
    const TQuestion& fQuestion;
    int fTimeSlot;
    std::vector<Entry> fEntries;
    std::function<TRealArray(TCarry&)> fChain;
    QList<TCarriedSlot> fCarried;
};

// What a wrong answer reads as.
struct TReading {
    enum Kind : std::uint8_t {
        Unknown,   // none of the below
        Mistake,   // a typical mistake's value (`mistake`)
        Rounding,  // the right method with rounded intermediate values
        Carried,   // follows from the wrong answers of the slots `from`
    } kind = Unknown;
    const TMistake* mistake = nullptr;
    QList<int> from;
};

// Reads the answer of slot k, graded wrong: `typed` its text, `answers` every slot as the grading
// read it (ReadAnswers), `wrong` which slots the grading found wrong. First whether it follows from
// wrong earlier answers, then a typical mistake's value, then the right method rounded. In the time
// slot a text that is not h:mm is read as a plain number, which only the mistakes typed so
// (decimal hours, seconds) can match.
TReading ReadWrongAnswer(
    const TQuestion& question, int k, const QString& typed, const TRealArray& answers, const TBoolArray& wrong);
// The window's verdict on one asked slot of a graded question, and what a wrong answer reads as.
struct TAnswerVerdict {
    bool asked = false;    // shown and open, so graded
    bool wrong = false;    // its answer does not read as its value
    bool carried = false;  // wrong, but follows from wrong earlier answers
    TReading reading;      // what a wrong answer reads as
    QString message;       // the same in words; empty when right or not recognised
};
using TAnswerVerdicts = std::array<TAnswerVerdict, SlotCount + 1>;  // slots 1 to 11
using TTypedTexts = std::array<QString, SlotCount + 1>;

// Grades each asked row as the window does (its answer, as ReadAnswer read `typed` into
// `answers`, does not read as its value) and reads what each wrong one reads as.
TAnswerVerdicts JudgeAnswers(
    const TQuestion& question, const TPresentedRows& rows, const TTypedTexts& typed, const TRealArray& answers);
// Reads again what each slot that `verdicts` holds wrong reads as, the others left as they are:
// after a later try, which wrong answers are left to follow from changes.
void ReadWrongAnswers(TAnswerVerdicts& verdicts, const TQuestion& question, const TPresentedRows& rows,
    const TTypedTexts& typed, const TRealArray& answers);

// Whether `value` (in the time slot hours + minutes / 100), written as the window writes it, is
// what a learner who works every relation right but carries rounded results types in slot k.
bool WithinRounding(const TQuestion& question, int k, double value);
// What a learner who carries rounded results types in slot k, read back, sorted: each value of
// `TQuestion::reached` as the window writes it and with three figures (the time in whole minutes).
QList<double> RoundedTyped(const TQuestion& question, int k);
// Whether a mistake's value can be named: it reads otherwise than the right value, lies outside
// what rounding gives, and, unless plain, is neither written with fewer than three significant
// figures near the right value (so many slips write it too) nor one of the last two digits away
// from the right answer's text (a slip of the pen writes it as likely).
bool TellsApart(const TQuestion& question, int timeSlot, const TMistake& mistake);
// Whether changing one digit of the right answer's text gives the mistake's value (1 bar written
// 0, 1,392 bar written 0,392: the pressure taken relative). ReadWrongAnswer names such a mistake
// only where another wrong answer reads as a mistake of the same kind: a misconception repeats, a
// slip of the pen does not.
bool OneSlipAway(const TQuestion& question, const TMistake& mistake);

// A field in which a question's slot is typed elsewhere than in the window.
enum class TField : std::uint8_t {
    AsWindow,  // as in the window: the time as h:mm
    Minutes,   // the time as a number of minutes (a quiz's numerical field)
};
// The mistaken values of slot k as a field of that kind takes them, one message each: in the
// time slot of a field in minutes, the times in minutes, the times written in other units told
// as such, and the time given in minutes left out (it is the right answer there).
QList<TMistake> FieldMistakes(const TQuestion& question, int k, TField field);

// The short name of a value's mistakes, for a teacher's key: their causes ("en oubliant le
// facteur 2 de 2·g·H, ou bien en prenant g = 10 m/s²").
QString MistakeName(const TMistake& mistake);

// The values of g that the window offers.
inline constexpr double Gravities[] = {9.8, 9.81, 10.0};
// The density of the liquid a question of two liquids did not choose.
double OtherDensity(double density);

// Kinds of mistake, named alike in every exercise.
namespace Mistake {
inline constexpr const char* Unit = "unit";                   // a unit not converted, or the answer in another unit
inline constexpr const char* Radius = "radius";               // a diameter taken for a radius
inline constexpr const char* Diameter = "diameter";           // a radius taken for a diameter
inline constexpr const char* Square = "square";               // a square forgotten (or one too many)
inline constexpr const char* Root = "root";                   // a square root forgotten
inline constexpr const char* Factor2 = "factor2";             // the 2 of 2·g·h or the ½ of ½·ρ·V² forgotten
inline constexpr const char* Density = "density";             // the density left out
inline constexpr const char* OtherFluid = "other-fluid";      // the other liquid's density
inline constexpr const char* Gauge = "gauge";                 // the gauge pressure given for the absolute one
inline constexpr const char* Absolute = "absolute";           // an absolute pressure taken for a gauge one
inline constexpr const char* Gravity = "gravity";             // another g than the question's
inline constexpr const char* Ratio = "ratio";                 // the ratio of the sections inverted
inline constexpr const char* DecimalHours = "decimal-hours";  // a time written in decimal hours
inline constexpr const char* Efficiency = "efficiency";       // the efficiency multiplied, or left out
inline constexpr const char* SpeedHead = "speed-head";        // a speed term of Bernoulli left out
inline constexpr const char* Level = "level";                 // a level or its sign taken wrong
inline constexpr const char* Angle = "angle";                 // an angle in degrees taken as radians
inline constexpr const char* Section = "section";             // the section of one place with the speed of another
// The conceptual mistakes that physics-education research documents for these set-ups.
inline constexpr const char* Atmospheric = "atmospheric";                 // the pressure taken as Patm where it is not
inline constexpr const char* JetPressure = "jet-pressure";                // a jet's pressure taken otherwise than Patm
inline constexpr const char* StandardAtmosphere = "standard-atmosphere";  // Patm taken as 1,013 bar
inline constexpr const char* Stagnation = "stagnation";         // the speed at a stagnation point given as the flow's
inline constexpr const char* Height = "height";                 // another height in Torricelli than the outlet's depth
inline constexpr const char* SameSpeed = "same-speed";          // one speed in two sections: continuity left out
inline constexpr const char* FallingLevel = "falling-level";    // the emptying time with a falling level
inline constexpr const char* Head = "head";                     // the pump's head taken as the height of delivery
inline constexpr const char* PitotRelation = "pitot-relation";  // a Venturi's speed from V = √(2·g·h)
inline constexpr const char* AreaUnit = "area-unit";            // an area converted from mm² with 10⁻³
}  // namespace Mistake

// The messages.
namespace Says {
// One message for the mistakes that give a value (TMistake::causes, checks).
QString Message(const QStringList& causes, const QStringList& checks);
// The right method with rounded intermediate values.
QString Rounding();
// Follows from the wrong answers of the slots whose captions are given ("Vitesse V₂").
QString Carried(const QStringList& captions);

// Shared by several exercises; `symbol` is the height of Torricelli's law as the exercise names it.
TSays Gravity(double other, QChar separator);
TSays Factor2Torricelli(const QString& symbol, const QString& speed);
TSays RootTorricelli(const QString& symbol, const QString& speed);
TSays PressureInPa();
TSays OpenAirGauge();
TSays StandardAtmosphere(QChar separator);
TSays FlowInCubicMetres();
TSays FlowLeftInLitres();
TSays DiameterLeftInMm();
TSays AreaFromMm2();
TSays DiameterForRadius();
TSays OtherFluid();
TSays RatioInverted();
}  // namespace Says
