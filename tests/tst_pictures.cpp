// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures: their SVG sources (labels big enough to read, nothing drawn outside the frame or
// touching it), the rendered double-size twins, and the real window offscreen taking a twin where
// the screen has more device pixels than pixels. CTest runs this suite twice, at the device pixel
// ratio 1 and with QT_SCALE_FACTOR=2; each case checks what its ratio must show.
#include "exercises/series.h"
#include "tests/support/fixture.h"
#include "ui/qt/widget_set.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QLineF>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kSmallestLabel = 11;  // pixels, in the picture at its own size
const QSize kExerciseSize(600, 335);
const QSize kVerdictSize(28, 28);

QString AssetsDir()
{
    return QStringLiteral(RIVULON2_ASSETS_DIR);
}

QString TwinName(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return name.left(dot) + u"@2x"_s + name.mid(dot);
}

QString Rendered(const QString& name)
{
    return QDir(PictureFolder::SourceDir()).filePath(name);
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

QSize SizeOf(const QString& name)
{
    return name.startsWith(u"fluides"_s) ? kExerciseSize : kVerdictSize;
}

// One text element of an SVG source, with what it inherits from the groups around it.
struct Label {
    QString text;
    double fontSize = 0;
    QString family;
    bool italic = false;
    int line = 0;
};

// The font size of a presentation attribute or of a style property, 0 when none is given.
double FontSizeOf(const QXmlStreamAttributes& attributes)
{
    QString value = attributes.value(u"font-size"_s).toString();
    const QRegularExpression inStyle(u"font-size\\s*:\\s*([^;]+)"_s);
    if (const auto match = inStyle.match(attributes.value(u"style"_s)); match.hasMatch())
        value = match.captured(1);
    value = value.trimmed();
    if (value.endsWith(u"px"_s))
        value.chop(2);
    return value.isEmpty() ? 0 : value.toDouble();
}

// Every <text> of the document, each with its font size and family as inherited; `error` tells
// what this reading cannot judge (a transform other than a translation changes the size).
std::vector<Label> Labels(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = u"cannot read "_s + path;
        return {};
    }
    struct Inherited {
        double fontSize;
        QString family;
        bool italic;
    };
    std::vector<Inherited> stack{{16, QString(), false}};  // 16 px is the SVG default size
    std::vector<Label> labels;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QXmlStreamAttributes attributes = xml.attributes();
            const QString transform = attributes.value(u"transform"_s).toString().trimmed();
            if (!transform.isEmpty() && !transform.startsWith(u"translate("_s))
                error = u"line %1: transform \"%2\" changes sizes"_s.arg(xml.lineNumber()).arg(transform);
            Inherited here = stack.back();
            if (const double size = FontSizeOf(attributes); size > 0)
                here.fontSize = size;
            if (attributes.hasAttribute(u"font-family"_s))
                here.family = attributes.value(u"font-family"_s).toString();
            if (attributes.hasAttribute(u"font-style"_s))
                here.italic = attributes.value(u"font-style"_s) == u"italic"_s;
            stack.push_back(here);
            if (xml.name() == u"text"_s || xml.name() == u"tspan"_s)
                labels.push_back({QString(), here.fontSize, here.family, here.italic, int(xml.lineNumber())});
        } else if (xml.isEndElement()) {
            stack.pop_back();
        } else if (xml.isCharacters() && !labels.empty() && stack.size() > 1) {
            labels.back().text += xml.text();
        }
    }
    if (xml.hasError())
        error = xml.errorString();
    return labels;
}

// The scale from the document's view box to the picture's pixels.
double Scale(const QString& svg, QSize size)
{
    QSvgRenderer renderer(svg);
    const QRectF box = renderer.viewBoxF();
    return std::min(size.width() / box.width(), size.height() / box.height());
}

void AddPictureRows(bool exercisesOnly)
{
    QTest::addColumn<QString>("name");
    for (int n = 1; n <= ExerciseCount(); ++n)
        QTest::newRow(qPrintable(ExercisePictureName(n))) << ExercisePictureName(n);
    if (!exercisesOnly)
        for (const QString& name : {u"correct.png"_s, u"false.png"_s})
            QTest::newRow(qPrintable(name)) << name;
}

// The real window in a working folder that holds the nine pictures and their twins.
struct Gui {
    WindowFixture w;
    std::unique_ptr<WidgetSet> set;

    Gui()
    {
        for (const QString& name : PictureFolder::PictureNames())
            w.folder.Write(TwinName(name), ReadAll(Rendered(TwinName(name))));
    }
    void Start()
    {
        set = std::make_unique<WidgetSet>(w.f());
        set->Window()->show();
        QApplication::setActiveWindow(set->Window());
        (void)QTest::qWaitForWindowActive(set->Window());
    }
    TfRivulon2& f() { return w.f(); }
    QLabel* label(const TImage& image) { return qobject_cast<QLabel*>(set->Widget(image)); }
    QPixmap pixmap(const TImage& image) { return label(image)->pixmap(); }
};

bool Sharp()
{
    return qApp->devicePixelRatio() > 1;
}

// What the label must show for the picture `name` of the folder: its twin on a sharp screen,
// otherwise the picture itself; either way in the room of the picture. Used through SHOWS,
// which ends the test at the first difference.
void VerifyShows(const QPixmap& shown, const QString& folderPath, const QString& name, bool twinUsable)
{
    const bool twin = Sharp() && twinUsable;
    const QString file = QDir(folderPath).filePath(twin ? TwinName(name) : name);
    QImage expected(file);
    QVERIFY2(!expected.isNull(), qPrintable(file));
    QCOMPARE(shown.devicePixelRatio(), twin ? 2.0 : 1.0);
    QCOMPARE(shown.deviceIndependentSize().toSize(), SizeOf(name));
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
}

#define SHOWS(...)                                                                                                     \
    do {                                                                                                               \
        VerifyShows(__VA_ARGS__);                                                                                      \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The run at QT_SCALE_FACTOR=2 checks the sharp screen only if the ratio took effect.
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QCOMPARE(qApp->devicePixelRatio(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }

    // Every label of a picture is at least 11 px high at the picture's own size, and is set in
    // a family and style that the renderer has (a missing one falls back to another face in
    // silence: a quantity would lose its italic serif, the l of a length would read as an I).
    void labelsLegible_data() { AddPictureRows(false); }
    void labelsLegible()
    {
        QFETCH(QString, name);
        const QString svg = AssetsDir() + u'/' + QFileInfo(name).completeBaseName() + u".svg"_s;
        QString error;
        const std::vector<Label> labels = Labels(svg, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        if (name.startsWith(u"fluides"_s))
            QVERIFY(labels.size() >= 5);
        const double scale = Scale(svg, SizeOf(name));
        for (const Label& label : labels) {
            const QString where = u"line %1, \"%2\""_s.arg(label.line).arg(label.text.simplified());
            QVERIFY2(label.fontSize * scale >= kSmallestLabel,
                qPrintable(u"%1: %2 px high"_s.arg(where).arg(label.fontSize * scale)));
            QVERIFY2(QFontDatabase::hasFamily(label.family),
                qPrintable(u"%1: no font family \"%2\""_s.arg(where, label.family)));
            if (label.italic)
                QVERIFY2(QFontDatabase::styles(label.family).contains(u"Italic"_s),
                    qPrintable(u"%1: no italic face of \"%2\""_s.arg(where, label.family)));
        }
    }

    // The points that the captions name are drawn: a caption's point 1, 2 or 3 ("Pression P₁")
    // shows as "1", "(1)" or a symbol with that subscript, its "en A" as the label A; over many
    // questions of every kind.
    void captionsNameDrawnPoints_data()
    {
        QTest::addColumn<int>("exercise");
        for (int n = 1; n <= ExerciseCount(); ++n)
            QTest::addRow("exercise %d", n) << n;
    }
    void captionsNameDrawnPoints()
    {
        QFETCH(int, exercise);
        QString error;
        const std::vector<Label> labels = Labels(AssetsDir() + u"/fluides%1.svg"_s.arg(exercise), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const auto drawn = [&](const QString& point) {
            const QString subscript = QString(QChar(0x2080 + point.toInt()));
            for (const Label& label : labels) {
                const QString text = label.text.simplified();
                if (text == point || text.contains(u'(' + point + u')')
                    || (point.at(0).isDigit() && text.contains(subscript)))
                    return true;
            }
            return false;
        };
        static const QRegularExpression named(u"([₁₂₃])|\\ben ([AB])$"_s);
        TQuestionSeries series(CreatedSlotLayout(), 9.81, u',', 11);
        series.Choose(exercise);
        for (int i = 0; i < 200; ++i) {
            series.Next();
            for (int k = 1; k <= SlotCount; ++k) {
                const TSlotState& slot = series.Layout()[std::size_t(k)];
                if (!slot.captionVisible)
                    continue;
                const QRegularExpressionMatch m = named.match(slot.caption);
                if (!m.hasMatch())
                    continue;
                const QString point
                    = m.captured(1).isEmpty() ? m.captured(2) : QString::number(m.captured(1).at(0).unicode() - 0x2080);
                QVERIFY2(drawn(point),
                    qPrintable(
                        u"\"%1\" names the point %2, which the picture does not show"_s.arg(slot.caption, point)));
            }
        }
    }

    // The pump's points 1 and 2, where its speeds V₁ and V₂ are asked, are the ends of its pipe.
    void pumpPointsAtThePipesEnds()
    {
        QFile file(AssetsDir() + u"/fluides4.svg"_s);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QMap<QString, QList<QPointF>> shapes;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement() || !xml.attributes().hasAttribute(u"id"_s))
                continue;
            const QXmlStreamAttributes a = xml.attributes();
            QList<QPointF> points;
            if (xml.name() == u"ellipse"_s)
                points.append(QPointF(a.value(u"cx"_s).toDouble(), a.value(u"cy"_s).toDouble()));
            for (const QString& pair : a.value(u"points"_s).toString().split(u' ', Qt::SkipEmptyParts))
                points.append(QPointF(pair.section(u',', 0, 0).toDouble(), pair.section(u',', 1, 1).toDouble()));
            shapes.insert(a.value(u"id"_s).toString(), points);
        }
        for (const QString& id : {u"suction"_s, u"delivery"_s, u"point1"_s, u"point2"_s})
            QVERIFY2(!shapes.value(id).isEmpty(), qPrintable(u"no shape \"%1\""_s.arg(id)));
        const auto near = [](QPointF a, QPointF b) { return QLineF(a, b).length() < 4; };
        QVERIFY2(near(shapes[u"point1"_s].first(), shapes[u"suction"_s].first()), "point 1 is not the pipe's entry");
        QVERIFY2(near(shapes[u"point2"_s].first(), shapes[u"delivery"_s].last()), "point 2 is not the pipe's exit");
    }

    // Nothing is drawn outside the frame, and nothing touches it: the picture rendered with a
    // margin around it leaves the margin empty and a band along its edges white.
    void insideFrame_data() { AddPictureRows(true); }
    void insideFrame()
    {
        QFETCH(QString, name);
        const QString svg = AssetsDir() + u'/' + QFileInfo(name).completeBaseName() + u".svg"_s;
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        // The document is drawn in the picture's own pixels.
        QCOMPARE(renderer.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(kExerciseSize)));
        constexpr int margin = 40;
        constexpr int band = 4;
        const QRect frame(QPoint(margin, margin), kExerciseSize);
        QImage canvas(kExerciseSize + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32);
        canvas.fill(Qt::transparent);
        {
            // A view box widened by the margin, so that what lies outside the frame is drawn too.
            renderer.setViewBox(QRectF(-margin, -margin, canvas.width(), canvas.height()));
            QPainter painter(&canvas);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(canvas.rect()));
        }
        const QRect inner = frame.adjusted(band, band, -band, -band);
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x) {
                const QPoint p(x, y);
                const QRgb pixel = canvas.pixel(p);
                const QString where = u"(%1, %2) of the picture"_s.arg(x - margin).arg(y - margin);
                if (!frame.contains(p))
                    QVERIFY2(qAlpha(pixel) == 0, qPrintable(where + u" is drawn, outside the frame"_s));
                else if (!inner.contains(p))
                    QVERIFY2(pixel == qRgb(255, 255, 255), qPrintable(where + u" is not white, at the frame"_s));
            }
    }

    // Each twin is rendered at twice the size of its picture and shows the same drawing.
    void twinsTwiceTheSize_data() { AddPictureRows(false); }
    void twinsTwiceTheSize()
    {
        QFETCH(QString, name);
        const QImage picture(Rendered(name));
        const QImage twin(Rendered(TwinName(name)));
        QCOMPARE(picture.size(), SizeOf(name));
        QCOMPARE(twin.size(), SizeOf(name) * 2);
        QCOMPARE(twin.hasAlphaChannel(), picture.hasAlphaChannel());
        // Halved, the twin is the picture up to anti-aliasing and JPEG noise.
        const QImage halved = twin.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                  .convertToFormat(QImage::Format_ARGB32);
        const QImage own = picture.convertToFormat(QImage::Format_ARGB32);
        double difference = 0;
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x) {
                const QRgb a = own.pixel(x, y), b = halved.pixel(x, y);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                    + std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
            }
        const double mean = difference / (own.width() * own.height() * 4.0);
        QVERIFY2(mean < 4, qPrintable(u"mean difference %1 per channel"_s.arg(mean)));
    }

    // Every exercise shows its picture, and the verdicts theirs, in the room the window gives
    // them: the twin on a sharp screen, the picture itself otherwise. The layout does not move.
    void windowTakesTheTwins()
    {
        Gui g;
        g.Start();
        TfRivulon2& f = g.f();
        QCOMPARE(g.label(f.imExercise)->devicePixelRatioF(), qApp->devicePixelRatio());
        for (int n = 1; n <= ExerciseCount(); ++n) {
            g.set->Action(f.ExerciseItem(n))->trigger();
            SHOWS(g.pixmap(f.imExercise), g.w.folder.Path(), ExercisePictureName(n), true);
            QCOMPARE(g.label(f.imExercise)->geometry(), QRect(QPoint(12, 200), kExerciseSize));
        }
        g.w.Ask(3u);
        g.w.AnswerRight();
        SHOWS(g.pixmap(f.imEval), g.w.folder.Path(), u"correct.png"_s, true);
        g.w.Ask(4u);
        g.f().btQuestion.Click();
        SHOWS(g.pixmap(f.imEval), g.w.folder.Path(), u"false.png"_s, true);
        QCOMPARE(g.label(f.imEval)->geometry(), QRect(QPoint(1295, 507), kVerdictSize));
        QVERIFY2(g.w.reports.errors.isEmpty(), qPrintable(g.w.reports.errors.join(u'\n')));
    }

    // A twin that is missing, damaged or of another size is passed over in silence: the window
    // shows the picture itself, reports nothing, and takes the twin again once it is mended.
    void damagedTwinFallsBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("damage");
        for (const QString& name : {u"fluides2.jpg"_s, u"false.png"_s})
            for (const char* damage : {"missing", "empty", "random bytes", "truncated", "other format", "own size",
                     "other size", "folder", "named pipe", "link to a device"})
                QTest::addRow("%s %s", qPrintable(name), damage) << name << QString::fromLatin1(damage);
    }
    void damagedTwinFallsBack()
    {
        QFETCH(QString, name);
        QFETCH(QString, damage);
        Gui g;
        const QString twin = TwinName(name);
        const QString path = g.w.folder.File(twin);
        const QByteArray original = ReadAll(Rendered(twin));
        g.w.folder.Remove(twin);
        if (damage == u"empty"_s) {
            g.w.folder.Write(twin, QByteArray());
        } else if (damage == u"random bytes"_s) {
            QByteArray bytes(4096, Qt::Uninitialized);
            for (qsizetype i = 0; i < bytes.size(); ++i)
                bytes[i] = char((i * 7919 + 13) % 251);
            g.w.folder.Write(twin, bytes);
        } else if (damage == u"truncated"_s) {
            // Its header still tells the right size; the picture is cut.
            g.w.folder.Write(twin, original.left(original.size() / 3));
        } else if (damage == u"other format"_s) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QImage(Rendered(twin)).save(&buffer, name.endsWith(u".png"_s) ? "jpeg" : "png");
            g.w.folder.Write(twin, bytes);
        } else if (damage == u"own size"_s) {
            g.w.folder.Write(twin, ReadAll(Rendered(name)));
        } else if (damage == u"other size"_s) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QImage(Rendered(name)).scaled(SizeOf(name) * 3).save(&buffer, name.endsWith(u".png"_s) ? "png" : "jpeg");
            g.w.folder.Write(twin, bytes);
        } else if (damage == u"folder"_s) {
            QVERIFY(QDir(g.w.folder.Path()).mkdir(twin));
        } else if (damage == u"named pipe"_s) {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        } else if (damage == u"link to a device"_s) {
            QVERIFY(QFile::link(u"/dev/zero"_s, path));
        }

        g.Start();
        TfRivulon2& f = g.f();
        const bool exercise = name.startsWith(u"fluides"_s);
        const TImage& image = exercise ? f.imExercise : f.imEval;
        auto show = [&] {
            if (exercise) {
                g.set->Action(f.ExerciseItem(2))->trigger();
            } else {
                g.w.Ask(4u);
                f.btQuestion.Click();
            }
        };
        show();
        QVERIFY2(g.w.reports.errors.isEmpty(), qPrintable(g.w.reports.errors.join(u'\n')));
        // A cut twin whose header is right may still be shown, as far as it could be read.
        if (damage == u"truncated"_s && Sharp()) {
            QCOMPARE(g.pixmap(image).deviceIndependentSize().toSize(), SizeOf(name));
        } else {
            SHOWS(g.pixmap(image), g.w.folder.Path(), name, false);
        }
        QCOMPARE(g.label(image)->size(), SizeOf(name));

        QFile::remove(path);
        QDir(g.w.folder.Path()).rmdir(twin);
        g.w.folder.Write(twin, original);
        show();
        SHOWS(g.pixmap(image), g.w.folder.Path(), name, true);
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
