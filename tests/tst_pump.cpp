// SPDX-License-Identifier: GPL-3.0-or-later
// Exercise 4, the pump: worked questions with scripted draws, the slot layout of both variants,
// slot 11 moving between its rows, the rejection loops over every pair, and random questions.
#include "tests/support/fixture.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <iterator>
#include <memory>
#include <set>
#include <vector>

namespace {

// Poses questions of exercise 4 in its two variants and checks their values, texts, visibility and
// row positions against tables and against the physics. Variant 0 gives the flow and the
// efficiency and asks the electrical power; variant 1 gives the speed and asks the flow and the
// useful power. A question draws its variant, lake level and basin level, then pairs of flow or
// speed and diameter until one is accepted, and in variant 0 the efficiency last. ScriptedDraws or
// ScriptedList supplies these draws and must be alive when btQuestion is clicked or DrawExercise
// is called. Expected data is chosen by variant through ExpectedLook and ExpectedGiven, while
// rValues and bGiven are indexed by slot number.
const QString Opening
    = u"Un bassin est rempli en pompant de l’eau (fluide supposé parfait) d’un lac à travers une conduite de diamètre "
      u"d, qui va de son entrée 1, au niveau de la surface du lac, à sa sortie 2, à l’air libre au-dessus du bassin. "
      u"Les niveaux Z₁ et Z₂ de ces deux points sont repérés à partir de l’axe de la pompe (Z = 0). On suppose que la "
      u"vitesse d’aspiration est égale à la vitesse de refoulement. "_s;
// Opening must stay defined above both statements: constants of one source file are initialised in
// the order of their definitions, and these two are built from it.
const QString Statement0 = Opening
    + u"On veut déterminer les vitesses d’écoulement V₁ et V₂ et, en négligeant toutes les pertes de charge, la "
      u"puissance électrique de la pompe."_s;
const QString Statement1 = Opening
    + u"On veut déterminer la vitesse d’écoulement V₂, le débit volumique Q₂ et, en négligeant toutes les pertes de "
      u"charge, la puissance utile de la pompe."_s;

// Draws that give an accepted pair at once: the worked examples' data.
const std::initializer_list<int> Variant0Draws = {0, 13, 7, 25, 30, 5};
// Read as variant 1, level -(13 + 50) / 10 = -6.3 m, level 7 + 20 = 27 m, speed (10 + 25) / 100 =
// 0.35 m/s and diameter 20 + 150 = 170 mm. In variant 0 the fourth draw is a flow, (25 + 40) / 10
// = 6.5 L/s, and the sixth an efficiency, (5 + 75) / 100 = 0.8.
const std::initializer_list<int> Variant1Draws = {1, 13, 7, 10, 20};

// Scripts the draws of a table row (a ScriptedDraws takes a fixed list): one single-value script
// per draw, the first value innermost so that it is taken first.
class ScriptedList {
public:
    // Builds the scripts from the last value to the first, as the script created last is the one
    // drawn from first. For {0, 13, 7} it creates those of 7, 13 and 0, and the question then
    // draws 0, 13, 7.
    explicit ScriptedList(const QList<int>& values)
    {
        for (auto it = values.rbegin(); it != values.rend(); ++it)
            fScripts.push_back(std::make_unique<ScriptedDraws>(std::initializer_list<int>{*it}));
    }
    // The scripts are nested in the order of their creation and belong to one list, which alone
    // may end them. A copy has no meaning here.
    ScriptedList(const ScriptedList&) = delete;
    ScriptedList& operator=(const ScriptedList&) = delete;
    // Pops from the back because std::vector does not specify the order in which it destroys its
    // elements, and the back holds the innermost script.
    ~ScriptedList()
    {
        // Scripts must end innermost first.
        while (!fScripts.empty())
            fScripts.pop_back();
    }
    // Adds up what is left in the single-value scripts, so the result is the number of draws not
    // yet taken and 0 once the list is used up.
    int Remaining() const
    {
        int n = 0;
        for (const auto& script : fScripts)
            n += script->Remaining();
        return n;
    }

private:
    // Outermost script first. Holding them by pointer keeps each ScriptedDraws at its own address
    // while the vector grows.
    std::vector<std::unique_ptr<ScriptedDraws>> fScripts;
};

// What a question of exercise 4 shows in slot k.
struct SlotLook {
    bool caption, edit, unit;       // visibility of the three controls
    QString captionText, unitText;  // null: not checked (hidden, or left as it was)
};

// Covers slots 1 to 11. The two variants differ in slot 10, which variant 1 hides, and in the
// caption of slot 11.
SlotLook ExpectedLook(int k, int variant)
{
    switch (k) {
    case 1: return {true, true, true, u"Pression P₁"_s, u"bar"_s};
    case 2: return {true, true, true, u"Pression P₂"_s, u"bar"_s};
    case 3: return {true, true, true, u"Diamètre d"_s, u"mm"_s};
    // The null texts tell layoutWhateverRanBefore to leave the caption and unit of this hidden
    // slot unchecked.
    case 4: return {false, false, false, QString(), QString()};
    case 5: return {true, true, true, u"Vitesse V₁"_s, u"m/s"_s};
    case 6: return {true, true, true, u"Vitesse V₂"_s, u"m/s"_s};
    case 7: return {true, true, true, u"Niveau Z₁"_s, u"m"_s};
    case 8: return {true, true, true, u"Niveau Z₂"_s, u"m"_s};
    case 9: return {true, true, true, u"Débit Q₂"_s, u"L/s"_s};
    // An efficiency has no unit, so its unit control is hidden even when the field is shown, and
    // the null unit text goes unchecked.
    case 10:
        if (variant == 0)
            return {true, true, false, u"Rendement η"_s, QString()};
        return {false, false, false, QString(), QString()};
    case 11: return {true, true, true, variant == 0 ? u"Puissance Pe"_s : u"Puissance Pu"_s, u"kW"_s};
    }
    return {};
}

// Entry k - 1 stands for slot k. False covers both asked and hidden slots: variant 0 asks slots 5,
// 6 and 11 and hides 4, while variant 1 asks 6, 9 and 11 and hides 4 and 10.
std::array<bool, SlotCount> ExpectedGiven(int variant)
{
    if (variant == 0)
        return {true, true, true, false, false, false, true, true, true, true, false};
    return {true, true, true, false, true, false, true, true, false, false, false};
}

QString Exact(double x)
{
    // Seventeen significant digits tell any two different doubles apart, so a failure by one last
    // bit is visible in the message.
    return QString::number(x, 'g', 17);
}

// Slot 11 sits in slot 5's row plus the variant's offset, in slot 10's row or the one below.
void VerifySlot11Row(TfRivulon2& f, int variant, const QString& where)
{
    // In variant 0 the efficiency occupies slot 10's row, which pushes slot 11 down by 40. In
    // variant 1 that row is free and slot 11 takes it.
    const int offset = variant == 0 ? 40 : 0;
    QVERIFY2(f.laSup5.Top() == f.laSpeed1.Top() + offset, qPrintable(where));
    QVERIFY2(f.edSup5.Top() == f.edSpeed1.Top() + offset, qPrintable(where));
    QVERIFY2(f.laUSup5.Top() == f.laUSpeed1.Top() + offset, qPrintable(where));
    // Together with the first check, this also requires the captions of slots 5 and 10 to share
    // the same top.
    QVERIFY2(f.laSup5.Top() == f.laSup4.Top() + offset, qPrintable(where));
}

}  // namespace

// Worked tables fix exact values, two tests follow the layout from one question to another, one
// walks through all the pairs of the rejection loop, and a seeded run checks ranges and physics on
// arbitrary questions.
class TestPump : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the raw draws, then what they must produce. The first one checks by hand:
    // 1000 × 9.81 × 0.0065 × (27 + 6.3) / 0.8 / 1000 = 2.654218125 kW.
    void workedQuestions_data()
    {
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<double>("g");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QList<double>>("values");  // slots 1 to 11, -1 where nothing is written
        QTest::addColumn<QStringList>("texts");     // slots 1 to 11 as shown, empty where asked or hidden

        // Expected values written out from the worked data, with the arithmetic in its documented order.
        QTest::newRow("variant 0, Z1 -6.3, Z2 27, Q 6.5 L/s, d 180, eta 0.8")
            << QList<int>{0, 13, 7, 25, 30, 5} << 9.81 << 0
            << QList<double>{1, 1, 180, -1, 0.2554338592832888, 0.2554338592832888, -6.3, 27, 6.5, 0.8, 2.654218125}
            << QStringList{u"1"_s, u"1"_s, u"180"_s, {}, {}, {}, u"-6,3"_s, u"27"_s, u"6,5"_s, u"0,8"_s, {}};
        QTest::newRow("variant 1, Z1 -6.3, Z2 27, V 0.35, d 170")
            << QList<int>{1, 13, 7, 10, 20} << 9.81 << 1
            << QList<double>{1, 1, 170, -1, 0.35, 0.35, -6.3, 27, 7.944302422765191, -1, 2.595189105351973}
            << QStringList{u"1"_s, u"1"_s, u"170"_s, {}, u"0,35"_s, {}, u"-6,3"_s, u"27"_s, {}, {}, {}};
        // A flow draw of 5 gives 4.5 L/s, which in the narrowest pipe, 150 mm, flows at about
        // 0.2546 m/s, just above the lower limit of 0.25.
        QTest::newRow("variant 0, lowest levels and efficiency, smallest accepted flow")
            << QList<int>{0, 0, 0, 5, 0, 0} << 9.8 << 0
            << QList<double>{1, 1, 150, -1, 0.25464790894703254, 0.25464790894703254, -5, 20, 4.5, 0.75, 1.47}
            << QStringList{u"1"_s, u"1"_s, u"150"_s, {}, {}, {}, u"-5"_s, u"20"_s, u"4,5"_s, u"0,75"_s, {}};
        QTest::newRow("variant 0, highest levels, flow and efficiency")
            << QList<int>{0, 25, 20, 60, 10, 10} << 10.0 << 0
            << QList<double>{1, 1, 160, -1, 0.497359197162173, 0.497359197162173, -7.5, 40, 10, 0.85, 5.588235294117647}
            << QStringList{u"1"_s, u"1"_s, u"160"_s, {}, {}, {}, u"-7,5"_s, u"40"_s, u"10"_s, u"0,85"_s, {}};
        QTest::newRow("variant 0, flow 8.2 L/s divided by 10 then by 1000")
            << QList<int>{0, 13, 7, 42, 50, 5} << 9.81 << 0
            << QList<double>{1, 1, 200, -1, 0.2610141066707083, 0.2610141066707083, -6.3, 27, 8.2, 0.8,
                   3.3483982499999994}
            << QStringList{u"1"_s, u"1"_s, u"200"_s, {}, {}, {}, u"-6,3"_s, u"27"_s, u"8,2"_s, u"0,8"_s, {}};
        QTest::newRow("variant 1, lowest draws")
            << QList<int>{1, 0, 0, 0, 0} << 9.8 << 1
            << QList<double>{1, 1, 150, -1, 0.25, 0.25, -5, 20, 4.417864669110647, -1, 1.0823768439321086}
            << QStringList{u"1"_s, u"1"_s, u"150"_s, {}, u"0,25"_s, {}, u"-5"_s, u"20"_s, {}, {}, {}};
        QTest::newRow("variant 1, highest levels and speed")
            << QList<int>{1, 25, 20, 25, 9} << 10.0 << 1
            << QList<double>{1, 1, 159, -1, 0.5, 0.5, -7.5, 40, 9.927825484425446, -1, 4.715717105102087}
            << QStringList{u"1"_s, u"1"_s, u"159"_s, {}, u"0,5"_s, {}, u"-7,5"_s, u"40"_s, {}, {}, {}};
        QTest::newRow("variant 1, speed 0.29 shows three decimals")
            << QList<int>{1, 13, 7, 4, 20} << 9.81 << 1
            << QList<double>{1, 1, 170, -1, 0.29, 0.29, -6.3, 27, 6.582422007434015, -1, 2.150299544434492}
            << QStringList{u"1"_s, u"1"_s, u"170"_s, {}, u"0,290"_s, {}, u"-6,3"_s, u"27"_s, {}, {}, {}};
        QTest::newRow("variant 1, speed 0.28 shows three decimals")
            << QList<int>{1, 13, 7, 3, 20} << 9.81 << 1
            << QList<double>{1, 1, 170, -1, 0.28, 0.28, -6.3, 27, 6.355441938212154, -1, 2.076151284281579}
            << QStringList{u"1"_s, u"1"_s, u"170"_s, {}, u"0,280"_s, {}, u"-6,3"_s, u"27"_s, {}, {}, {}};
        // Variant 0 rejects a flow too small for the pipe (V far below 0.25) and one too large
        // (V above 0.5), drawing the flow before the diameter each time.
        QTest::newRow("variant 0, two rejected pairs before the worked one")
            << QList<int>{0, 13, 7, 0, 200, 60, 0, 25, 30, 5} << 9.81 << 0
            << QList<double>{1, 1, 180, -1, 0.2554338592832888, 0.2554338592832888, -6.3, 27, 6.5, 0.8, 2.654218125}
            << QStringList{u"1"_s, u"1"_s, u"180"_s, {}, {}, {}, u"-6,3"_s, u"27"_s, u"6,5"_s, u"0,8"_s, {}};
        // The pair 0, 200 means 0.25 m/s in a 350 mm pipe, about 24 L/s, and the pair 25, 76 means
        // 0.5 m/s in a 226 mm pipe, about 20 L/s. Both exceed 10 L/s, so the loop goes on to 10,
        // 20.
        QTest::newRow("variant 1, two rejected pairs before the worked one")
            << QList<int>{1, 13, 7, 0, 200, 25, 76, 10, 20} << 9.81 << 1
            << QList<double>{1, 1, 170, -1, 0.35, 0.35, -6.3, 27, 7.944302422765191, -1, 2.595189105351973}
            << QStringList{u"1"_s, u"1"_s, u"170"_s, {}, u"0,35"_s, {}, u"-6,3"_s, u"27"_s, {}, {}, {}};
    }
    void workedQuestions()
    {
        QFETCH(QList<int>, draws);
        QFETCH(double, g);
        QFETCH(int, variant);
        QFETCH(QList<double>, values);
        QFETCH(QStringList, texts);

        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Choose(4);
        rGravity = g;
        // Seeds the shared generator to a known state, so that the check after the question can
        // tell whether anything was drawn from it.
        RandSeed(7);
        {
            // No fluid is drawn: the variant is the question's first draw.
            ScriptedList script(draws);
            f.btQuestion.Click();
            QCOMPARE(script.Remaining(), 0);
        }
        // Nothing beyond the scripted draws was taken from the shared generator.
        const int next = Draw(1 << 30);
        // Seeding again replays the sequence from its start. Had the question taken a number from
        // the generator, next would be a later one of the sequence, and the wide range of 1 << 30
        // makes an equal value by chance very unlikely.
        RandSeed(7);
        QCOMPARE(next, Draw(1 << 30));

        QVERIFY2(w.reports.errors.isEmpty(), qPrintable(w.reports.errors.join(u'\n')));
        QCOMPARE(f.edFluidName.Text(), u"eau"_s);
        QCOMPARE(f.edFluidDensity.Text(), u"1000"_s);
        QCOMPARE(f.edDetails.Lines.Count(), 1);
        QCOMPARE(f.edDetails.Text(), variant == 0 ? Statement0 : Statement1);
        const std::array<bool, SlotCount> given = ExpectedGiven(variant);
        // Slots count from 1 while the lists of the table count from 0, hence k - 1 on the
        // expected side.
        for (int k = 1; k <= SlotCount; ++k) {
            const QString slot = u"slot %1"_s.arg(k);
            // Compares with == and not QCOMPARE, which tolerates a small difference between
            // doubles. A change in the order of the arithmetic that alters the last bit therefore
            // fails, as with 3.3483982499999994.
            QVERIFY2(f.rValues[k] == values[k - 1],
                qPrintable(slot + u": "_s + Exact(f.rValues[k]) + u" instead of "_s + Exact(values[k - 1])));
            QVERIFY2(f.bGiven[k] == given[std::size_t(k - 1)], qPrintable(slot));
            QCOMPARE(f.edValues[k]->Text(), texts[k - 1]);
            QVERIFY2(f.edValues[k]->ReadOnly() == given[std::size_t(k - 1)], qPrintable(slot));
        }
        QCOMPARE(f.btQuestion.Caption(), u"Réponse"_s);
    }

    // The worked solution states Bernoulli's equation with the pump's head and its hypotheses
    // before it reduces the head to the difference of the levels.
    void headFollowsBernoulliWithThePump_data()
    {
        QTest::addColumn<int>("variant");
        QTest::newRow("electrical power") << 0;
        QTest::newRow("useful power") << 1;
    }
    void headFollowsBernoulliWithThePump()
    {
        QFETCH(int, variant);
        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Choose(4);
        {
            ScriptedDraws draws(variant == 0 ? Variant0Draws : Variant1Draws);
            f.btQuestion.Click();
        }
        const QStringList lines = f.Question().Solution();
        // Each index stays at -1 until its line is found, and a later match replaces an earlier
        // one.
        qsizetype law = -1, head = -1, hypotheses = -1;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].contains(u"P₁ = P₂ = Patm"_s) && lines[i].contains(u"V₁ = V₂"_s))
                hypotheses = i;
            if (lines[i].startsWith(u"Bernoulli"_s) && lines[i].contains(u"Z₁ + H = P₂/(ρ·g) + V₂²/(2·g) + Z₂"_s))
                law = i;
            if (lines[i].contains(u"H = Z₂ − Z₁ = "_s))
                head = i;
        }
        // The hypotheses must exist, and the strict order then implies that the other two lines
        // exist too, since -1 cannot exceed an index of 0 or more.
        QVERIFY2(hypotheses >= 0 && law > hypotheses && head > law, qPrintable(lines.join(u'\n')));
    }

    void layoutWhateverRanBefore_data()
    {
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("variant");
        // Includes exercise 4 itself as the previous one, so the page must also come out right
        // when the pump follows the pump.
        for (int previous = 1; previous <= ExerciseCount(); ++previous)
            for (int variant = 0; variant <= 1; ++variant)
                QTest::addRow("after exercise %d, variant %d", previous, variant) << previous << variant;
    }
    void layoutWhateverRanBefore()
    {
        QFETCH(int, previous);
        QFETCH(int, variant);

        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Choose(previous);
        // Asks a real question of the previous exercise first, so that its own layout is in place
        // before the controls are disturbed further by hand.
        w.Ask(std::uint32_t(previous));
        // Whatever an earlier question may have left: every slot shown, foreign captions and
        // units (except those nothing changes), slot 11 elsewhere.
        for (int k = 1; k <= SlotCount; ++k) {
            const TfRivulon2::Slot slot = f.SlotControls(k);
            slot.caption->SetVisible(true);
            slot.edit->SetVisible(true);
            slot.unit->SetVisible(true);
            slot.caption->SetCaption(u"autre %1"_s.arg(k));
            if (k != 1 && k != 2 && k != 5 && k != 6 && k != 11)
                slot.unit->SetCaption(u"u%1"_s.arg(k));
        }
        // Moves the three controls of slot 11 to a place that belongs to neither variant, so that
        // the question has to position them itself.
        f.laSup5.SetTop(3);
        f.edSup5.SetTop(3);
        f.laUSup5.SetTop(3);

        w.Choose(4);
        {
            ScriptedDraws draws(variant == 0 ? Variant0Draws : Variant1Draws);
            f.btQuestion.Click();
        }
        QVERIFY2(w.reports.errors.isEmpty(), qPrintable(w.reports.errors.join(u'\n')));
        for (int k = 1; k <= SlotCount; ++k) {
            const TfRivulon2::Slot slot = f.SlotControls(k);
            const SlotLook look = ExpectedLook(k, variant);
            const QString where = u"slot %1"_s.arg(k);
            QVERIFY2(slot.caption->Visible() == look.caption, qPrintable(where));
            QVERIFY2(slot.edit->Visible() == look.edit, qPrintable(where));
            QVERIFY2(slot.unit->Visible() == look.unit, qPrintable(where));
            // A null text means that the slot's wording is not part of the expectation; an empty
            // but non-null text would be compared.
            if (!look.captionText.isNull())
                QCOMPARE(slot.caption->Caption(), look.captionText);
            if (!look.unitText.isNull())
                QCOMPARE(slot.unit->Caption(), look.unitText);
        }
        VerifySlot11Row(f, variant, u"variant %1"_s.arg(variant));
    }

    // Asks seven questions in the same window. Position is checked both against the neighbouring
    // rows and as a movement since the last question, which would reveal an offset that adds up
    // from one question to the next.
    void slot11FollowsTheVariantOverConsecutiveQuestions()
    {
        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Choose(4);
        rGravity = 9.81;
        // This order contains the four possible successions: 0 to 1, 1 to 1, 1 to 0 and 0 to 0.
        const int variants[] = {0, 1, 1, 0, 0, 1, 0};
        int previousVariant = -1;
        int previousTop = 0;
        for (int i = 0; i < int(std::size(variants)); ++i) {
            const int variant = variants[i];
            const QString where = u"question %1, variant %2"_s.arg(i + 1).arg(variant);
            {
                ScriptedDraws draws(variant == 0 ? Variant0Draws : Variant1Draws);
                f.btQuestion.Click();
            }
            VerifySlot11Row(f, variant, where);
            QVERIFY2(f.laSup4.Visible() == (variant == 0) && f.edSup4.Visible() == (variant == 0), qPrintable(where));
            QVERIFY2(!f.laUSup4.Visible(), qPrintable(where));
            QCOMPARE(f.laSup5.Caption(), variant == 0 ? u"Puissance Pe"_s : u"Puissance Pu"_s);
            if (previousVariant >= 0) {
                // No move when the variant repeats, 40 down when the efficiency row appears and 40
                // up when it goes.
                const int move = variant == previousVariant ? 0 : (variant == 0 ? 40 : -40);
                QVERIFY2(f.laSup5.Top() - previousTop == move, qPrintable(where));
            }
            previousVariant = variant;
            previousTop = f.laSup5.Top();

            // Answering grades the question, so that the next turn's click asks a new one, and
            // raises iCorrect by one each time.
            w.AnswerRight();
            QVERIFY2(w.reports.errors.isEmpty(), qPrintable(w.reports.errors.join(u'\n')));
            QCOMPARE(f.iCorrect, i + 1);
        }
    }

    // Every (flow or speed, diameter) pair of a variant through the real loop: the pairs it
    // keeps, their number, and the ranges of what it keeps.
    void rejectionLoopOverEveryPair_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("accepted");
        QTest::addColumn<double>("lowestFlow");
        QTest::addColumn<double>("highestFlow");
        // The lowest flow here is not the lowest that can be drawn: 4.4 L/s in the narrowest pipe
        // gives about 0.249 m/s, under the limit, while 4.5 L/s gives about 0.255 m/s.
        QTest::newRow("variant 0, flow given") << 0 << 2253 << 4.5 << 10.0;
        QTest::newRow("variant 1, speed given") << 1 << 983 << 4.0 << 10.0;
    }
    void rejectionLoopOverEveryPair()
    {
        QFETCH(int, variant);
        QFETCH(int, accepted);
        QFETCH(double, lowestFlow);
        QFETCH(double, highestFlow);

        // Variant 0 has 61 flows, from 4.0 to 10.0 L/s by tenths, and variant 1 has 26 speeds,
        // from 0.25 to 0.50 m/s by hundredths. With 201 diameters this makes 12261 and 5226 pairs.
        const int firstValues = variant == 0 ? 61 : 26;
        int kept = 0;
        std::set<int> diameters;
        std::set<int> speeds;
        for (int first = 0; first < firstValues; ++first) {
            for (int diameter = 0; diameter < 201; ++diameter) {
                int remaining = 0;
                TQuestion q;
                {
                    // A rejected pair falls through to a pair that is always kept; a kept pair
                    // leaves that pair's draws unused (in variant 0 the efficiency takes one).
                    ScriptedList draws(variant == 0 ? QList<int>{0, 0, 0, first, diameter, 10, 0, 5}
                                                    : QList<int>{1, 0, 0, first, diameter, 10, 20});
                    q = DrawExercise(4, {SharedDraws(), 9.81, aFluids[0], u','});
                    // Must be read inside the block, while the scripts still exist. If the pair is
                    // rejected, all the draws are used and 0 remain.
                    remaining = draws.Remaining();
                }
                if (remaining == 0)
                    continue;
                const QString pair = u"pair %1, %2"_s.arg(first).arg(diameter);
                // When the pair is kept, variant 1 leaves the whole spare pair. Variant 0 takes
                // the spare 10 as its efficiency and leaves 0 and 5, so 2 draws remain in both
                // cases.
                QVERIFY2(remaining == 2, qPrintable(pair));
                // Confirms that the question holds the diameter of the pair under test and not
                // that of the spare pair.
                QVERIFY2(q.Value(3) == diameter + 150, qPrintable(pair));
                QVERIFY2(q.Value(9) >= lowestFlow && q.Value(9) <= highestFlow, qPrintable(pair));
                QVERIFY2(q.Value(5) >= 0.25 && q.Value(5) <= 0.5, qPrintable(pair));
                ++kept;
                diameters.insert(diameter + 150);
                // Speeds are stored as whole hundredths, rounded and not truncated: 0.29 * 100
                // falls just below 29 in floating point and would otherwise be counted as 28.
                speeds.insert(int(std::lround(q.Value(5) * 100)));
            }
        }
        QCOMPARE(kept, accepted);
        QCOMPARE(*diameters.begin(), 150);
        // At the lowest speed, 0.25 m/s, a 225 mm pipe carries about 9.94 L/s and a 226 mm pipe
        // about 10.03 L/s, so 225 is the widest that can be kept.
        QCOMPARE(*diameters.rbegin(), 225);
        // All 26 speeds must have at least one accepted diameter. Variant 0 works its speed out
        // from the flow, so it has no such list to complete.
        if (variant == 1)
            QCOMPARE(int(speeds.size()), 26);
    }

    void levelsShownAsGiven()
    {
        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Choose(4);
        for (int lake = 0; lake < 26; ++lake) {
            for (int basin = 0; basin < 21; basin += 10) {
                {
                    // Variant 1 with the pair 10, 20 is accepted at once, so a script of five
                    // draws is enough whatever the levels.
                    ScriptedDraws draws{1, lake, basin, 10, 20};
                    f.btQuestion.Click();
                }
                // Works in whole tenths to avoid rounding: lake draw 13 gives 63, shown as "-6,3",
                // and draw 0 gives 50, shown as "-5" without a decimal.
                const int tenths = lake + 50;
                const QString lakeText
                    = tenths % 10 == 0 ? u"-%1"_s.arg(tenths / 10) : u"-%1,%2"_s.arg(tenths / 10).arg(tenths % 10);
                QCOMPARE(f.edSup1.Text(), lakeText);
                QCOMPARE(f.edSup2.Text(), QString::number(basin + 20));
                QVERIFY(f.bGiven[7] && f.bGiven[8]);
                f.btQuestion.Click();  // grades, so that the next click asks again
            }
        }
        QVERIFY2(w.reports.errors.isEmpty(), qPrintable(w.reports.errors.join(u'\n')));
    }

    void randomQuestionsStayInRange()
    {
        WindowFixture w;
        TfRivulon2& f = w.f();
        w.Choose(4);
        // Accepts -5 to -7 with at most one decimal after a comma, so a level shown with three
        // decimals fails.
        const QRegularExpression lakeText(u"^-[5-7](,[0-9])?$"_s);
        int seen[2] = {0, 0};
        int previousVariant = -1;
        int previousTop = 0;
        for (std::uint32_t seed = 1; seed <= 2000; ++seed) {
            const QString s = u"seed %1"_s.arg(seed);
            w.Ask(seed);
            QVERIFY2(w.reports.errors.isEmpty(), qPrintable(s));
            const QString statement = f.edDetails.Text();
            QVERIFY2(statement == Statement0 || statement == Statement1, qPrintable(s));
            // The statement is the visible sign of the variant that the seed drew, and the
            // expectations below are chosen from it.
            const int variant = statement == Statement0 ? 0 : 1;
            ++seen[variant];

            const std::array<bool, SlotCount> given = ExpectedGiven(variant);
            for (int k = 1; k <= SlotCount; ++k)
                QVERIFY2(f.bGiven[k] == given[std::size_t(k - 1)], qPrintable(s));
            QVERIFY2(f.laSup5.Caption() == (variant == 0 ? u"Puissance Pe"_s : u"Puissance Pu"_s), qPrintable(s));
            VerifySlot11Row(f, variant, s);
            // Two questions of the same variant say nothing about movement here; VerifySlot11Row
            // has already checked the row itself.
            if (previousVariant >= 0 && previousVariant != variant)
                QVERIFY2(std::abs(f.laSup5.Top() - previousTop) == 40, qPrintable(s));
            previousVariant = variant;
            previousTop = f.laSup5.Top();

            const double d = f.rValues[3];
            const double V = f.rValues[5];
            const double Z1 = f.rValues[7];
            const double Z2 = f.rValues[8];
            // Slot 9 holds L/s; dividing by 1000 gives the m³/s that the formulas below need.
            const double Q = f.rValues[9] / 1000;
            QVERIFY2(f.rValues[1] == 1 && f.rValues[2] == 1 && f.rValues[4] == -1, qPrintable(s));
            QVERIFY2(d == std::trunc(d) && d >= 150 && d <= 225, qPrintable(s));
            QVERIFY2(V >= 0.25 && V <= 0.5 && f.rValues[6] == V, qPrintable(s));
            QVERIFY2(Z1 < 0 && lakeText.match(f.edSup1.Text()).hasMatch(), qPrintable(s + u" "_s + f.edSup1.Text()));
            QVERIFY2(Z2 == std::trunc(Z2) && Z2 >= 20 && Z2 <= 40, qPrintable(s));
            QVERIFY2(Q >= (variant == 0 ? 0.0045 : 0.004) && Q <= 0.01, qPrintable(s));
            // Continuity and the pump's power, with the head from the lake up to the basin.
            const double area = Pi * (d * 0.001) * (d * 0.001) / 4;
            QVERIFY2(std::abs(Q - V * area) <= 1e-12, qPrintable(s));
            // In variant 1 slot 10 holds -1 and must not enter the formula. An efficiency of 1
            // turns the electrical power into the useful power.
            const double eta = variant == 0 ? f.rValues[10] : 1.0;
            if (variant == 0)
                QVERIFY2(eta >= 0.75 && eta <= 0.85, qPrintable(s));
            else
                QVERIFY2(f.rValues[10] == -1, qPrintable(s));
            // Recomputes the power with the gravity in force, first in watts, then in kilowatts by
            // the last division. Z1 is negative, so Z2 - Z1 adds the depth of the lake to the
            // height of the basin.
            const double power = 1000 * rGravity * Q * (Z2 - Z1) / eta / 1000;
            // The tolerance is relative because this formula may round differently from the
            // exercise's own arithmetic.
            QVERIFY2(std::abs(f.rValues[11] - power) <= 1e-9 * power, qPrintable(s));

            f.btQuestion.Click();  // grades, so that the next click asks again
        }
        // Without both variants among the 2000 seeds, the checks that depend on the variant would
        // have tested one side alone.
        QVERIFY(seen[0] > 0 && seen[1] > 0);
    }
};

// Supplies a main function that needs no GUI. The moc include must follow the class, whose
// Q_OBJECT code it contains.
QTEST_GUILESS_MAIN(TestPump)
#include "tst_pump.moc"
