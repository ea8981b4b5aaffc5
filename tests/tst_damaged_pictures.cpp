// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged, missing and odd files in place of the nine pictures, in the real window offscreen:
// for every picture and every kind of damage the window shows the picture or reports the
// error, keeps the state it had reached, and goes on with the next click.
#include "exercises/display.h"
#include "exercises/table.h"
#include "tests/support/fixture.h"
#include "ui/qt/widget_set.h"
#include "ui/slot_view.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTest>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <optional>

namespace {

enum class Damage {
    Missing,
    Empty,
    Truncated,
    OtherFormat,  // a PNG named .jpg, or a JPEG named .png
    RandomBytes,
    Folder,
    Unreadable,
    NamedPipe,   // opening it for reading would wait for a writer forever
    DeviceLink,  // a link to /dev/zero, which never ends
    VeryLarge,   // 5000 × 4000 pixels, far larger than its box
    HugeHeader,  // a header that claims 60000 × 60000 pixels
    // 4 GiB files, sparse (no disk used): the picture's header then a hole, which the JPEG
    // reader would scan to its end looking for the picture data; the whole picture then a hole.
    HugeFile,
    HugePadded,
};

const std::array kDamages = {Damage::Missing, Damage::Empty, Damage::Truncated, Damage::OtherFormat,
    Damage::RandomBytes, Damage::Folder, Damage::Unreadable, Damage::NamedPipe, Damage::DeviceLink, Damage::VeryLarge,
    Damage::HugeHeader, Damage::HugeFile, Damage::HugePadded};

const char* DamageName(Damage d)
{
    switch (d) {
    case Damage::Missing: return "missing";
    case Damage::Empty: return "zero bytes";
    case Damage::Truncated: return "truncated";
    case Damage::OtherFormat: return "other format under the name";
    case Damage::RandomBytes: return "random bytes";
    case Damage::Folder: return "folder";
    case Damage::Unreadable: return "unreadable";
    case Damage::NamedPipe: return "named pipe";
    case Damage::DeviceLink: return "link to a device";
    case Damage::VeryLarge: return "very large";
    case Damage::HugeHeader: return "huge dimensions";
    case Damage::HugeFile: return "huge file";
    case Damage::HugePadded: return "picture padded to 4 GiB";
    }
    return "";
}

enum class Outcome { Shown, CannotOpen, CannotRead, TooLarge };

Outcome Expected(Damage d, const QString& name)
{
    switch (d) {
    case Damage::Missing:
    case Damage::Folder:
    case Damage::Unreadable:
    case Damage::NamedPipe:
    case Damage::DeviceLink: return Outcome::CannotOpen;
    case Damage::VeryLarge: return Outcome::Shown;
    case Damage::HugeFile:
    case Damage::HugePadded: return Outcome::TooLarge;
    // The JPEG reader shows what it could decode of a cut file; the PNG reader refuses it.
    case Damage::Truncated: return name.endsWith(u".jpg"_s) ? Outcome::Shown : Outcome::CannotRead;
    default: return Outcome::CannotRead;
    }
}

QByteArray Original(const QString& name)
{
    QFile file(QDir(PictureFolder::SourceDir()).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing rendered picture %s", qPrintable(name));
    return file.readAll();
}

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        qFatal("cannot encode a test picture as %s", format);
    return bytes;
}

QByteArray FormatOf(const QString& name)
{
    return name.endsWith(u".png"_s) ? "png" : "jpeg";
}

const QSize kVeryLarge(5000, 4000);

QByteArray VeryLargePicture(const QByteArray& format)
{
    static QByteArray cache[2];
    QByteArray& bytes = cache[format == "png" ? 1 : 0];
    if (bytes.isEmpty()) {
        QImage image(kVeryLarge, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::darkBlue, 40));
        painter.drawEllipse(image.rect().adjusted(100, 100, -100, -100));
        painter.end();
        bytes = Encoded(image, format.constData());
    }
    return bytes;
}

quint32 Crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBigEndian(QByteArray& bytes, qsizetype at, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char((value >> (8 * (size - 1 - i))) & 0xFF);
}

// A small real picture whose header is changed to claim 60000 × 60000 pixels.
QByteArray HugeHeaderPicture(const QByteArray& format)
{
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::gray);
    QByteArray bytes = Encoded(small, format.constData());
    const quint32 side = 60000;
    if (format == "png") {
        // The IHDR chunk follows the 8-byte signature: length, type, width, height, ..., CRC.
        PutBigEndian(bytes, 16, side, 4);
        PutBigEndian(bytes, 20, side, 4);
        PutBigEndian(bytes, 29, Crc32(bytes.mid(12, 17)), 4);
    } else {
        const qsizetype sof = bytes.indexOf(QByteArray("\xFF\xC0", 2));
        if (sof < 0)
            qFatal("no baseline frame header in the test JPEG");
        PutBigEndian(bytes, sof + 5, side, 2);  // height, then width
        PutBigEndian(bytes, sof + 7, side, 2);
    }
    return bytes;
}

// The bytes before a picture's data: a JPEG's markers up to the start of scan, a PNG's
// signature and header chunk.
qsizetype HeaderSize(const QByteArray& picture)
{
    if (picture.startsWith("\x89PNG"))
        return 33;
    const qsizetype scan = picture.indexOf(QByteArray("\xFF\xDA", 2));
    if (scan < 0)
        qFatal("no start of scan in the test JPEG");
    return scan;
}

// Puts the damaged file in place of `name` in the working folder.
void Apply(const PictureFolder& folder, const QString& name, Damage damage)
{
    const QString path = folder.File(name);
    folder.Remove(name);
    const QByteArray original = Original(name);
    switch (damage) {
    case Damage::Missing: break;
    case Damage::Empty: folder.Write(name, QByteArray()); break;
    case Damage::Truncated: folder.Write(name, original.left(original.size() / 2)); break;
    case Damage::OtherFormat: {
        const QImage image = QImage::fromData(original);
        folder.Write(name, Encoded(image, FormatOf(name) == "png" ? "jpeg" : "png"));
        break;
    }
    case Damage::RandomBytes: {
        QRandomGenerator random(20261220u);
        QByteArray bytes(8192, Qt::Uninitialized);
        for (char& b : bytes)
            b = char(random.bounded(256));
        folder.Write(name, bytes);
        break;
    }
    case Damage::Folder:
        if (!QDir(folder.Path()).mkdir(name))
            qFatal("cannot make a folder %s", qPrintable(path));
        break;
    case Damage::Unreadable:
        folder.Write(name, original);
        QFile::setPermissions(path, QFileDevice::Permissions());
        break;
    case Damage::NamedPipe:
        if (mkfifo(QFile::encodeName(path).constData(), 0644) != 0)
            qFatal("cannot make a named pipe %s", qPrintable(path));
        break;
    case Damage::DeviceLink:
        if (!QFile::link(u"/dev/zero"_s, path))
            qFatal("cannot make a link %s", qPrintable(path));
        break;
    case Damage::VeryLarge: folder.Write(name, VeryLargePicture(FormatOf(name))); break;
    case Damage::HugeHeader: folder.Write(name, HugeHeaderPicture(FormatOf(name))); break;
    case Damage::HugeFile:
    case Damage::HugePadded:
        folder.Write(name, damage == Damage::HugePadded ? original : original.left(HeaderSize(original)));
        if (!QFile::resize(path, qint64(4) << 30))
            qFatal("cannot make a sparse file %s", qPrintable(path));
        break;
    }
}

void Restore(const PictureFolder& folder, const QString& name)
{
    const QString path = folder.File(name);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QDir(path).removeRecursively();
    folder.Remove(name);
    folder.Write(name, Original(name));
}

// While alive, file permissions hold for this thread even when it runs as root: the
// capabilities that bypass them are dropped from the effective set, and given back after.
class PermissionsEnforced {
public:
    PermissionsEnforced()
    {
        if (geteuid() != 0) {
            fWorks = true;
            return;
        }
        if (syscall(SYS_capget, &fHeader, fSaved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {fSaved[0], fSaved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        fDropped = syscall(SYS_capset, &fHeader, reduced) == 0;
        fWorks = fDropped;
    }
    ~PermissionsEnforced()
    {
        if (fDropped)
            syscall(SYS_capset, &fHeader, fSaved);
    }
    PermissionsEnforced(const PermissionsEnforced&) = delete;
    PermissionsEnforced& operator=(const PermissionsEnforced&) = delete;
    bool Works() const { return fWorks; }

private:
    __user_cap_header_struct fHeader{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct fSaved[2]{};
    bool fDropped = false;
    bool fWorks = false;
};

// Makes a file without permissions unreadable while `guard` lives; false when this process
// reads it anyway (root that cannot drop the capability).
bool Enforce(std::optional<PermissionsEnforced>& guard, Damage damage, const PictureFolder& folder, const QString& name)
{
    if (damage != Damage::Unreadable)
        return true;
    guard.emplace();
    QFile probe(folder.File(name));
    if (guard->Works() && !probe.open(QIODevice::ReadOnly))
        return true;
    guard.reset();
    return false;
}

constexpr const char* kReadsAnyFile
    = "this process reads files whatever their permissions (root that cannot drop the capability)";

// The real window over a window model whose folder may be damaged before it starts.
struct Gui {
    PictureFolder folder;
    SeparatorScope separators{u',', u' '};
    ReportRecorder reports;
    std::unique_ptr<TfRivulon2> form;
    std::unique_ptr<WidgetSet> set;

    void Start()
    {
        form = CreateMainWindow();
        set = std::make_unique<WidgetSet>(*form);
        set->Window()->show();
        QApplication::setActiveWindow(set->Window());
        (void)QTest::qWaitForWindowActive(set->Window());
    }
    ~Gui()
    {
        set.reset();
        form.reset();
    }
    TfRivulon2& f() { return *form; }
    template <class W> W* widget(const TControl& control) { return qobject_cast<W*>(set->Widget(control)); }
    QLineEdit* edit(int k) { return widget<QLineEdit>(*f().edValues[k]); }
    void click(const TButton& button) { QTest::mouseClick(widget<QPushButton>(button), Qt::LeftButton); }
    void trigger(const TMenuItem& item) { set->Action(item)->trigger(); }
    QImage picture(const TImage& image) { return widget<QLabel>(image)->pixmap().toImage(); }
    QString cell(int row) { return widget<QTableWidget>(f().sgEval)->item(row, 1)->text(); }
    QString memo() { return widget<QPlainTextEdit>(f().edDetails)->document()->toRawText(); }
    void type(int k, const QString& text)
    {
        QLineEdit* e = edit(k);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
    }
    // The first visible open slot, 0 when the question asks nothing.
    int firstOpen()
    {
        for (int k = 1; k <= SlotCount; ++k)
            if (f().edValues[k]->Visible() && !f().edValues[k]->ReadOnly())
                return k;
        return 0;
    }
    // Types the expected texts into every visible open slot, then `wrong` into the first one.
    void answer(const QString& wrong = QString())
    {
        for (int k = 1; k <= SlotCount; ++k)
            if (f().edValues[k]->Visible() && !f().edValues[k]->ReadOnly())
                type(k, ExpectedText(f().iExercise, k, f().rValues[k]));
        if (!wrong.isEmpty() && firstOpen())
            type(firstOpen(), wrong);
        click(f().btQuestion);
    }
};

void AddRows(const QStringList& names)
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("damage");
    for (const QString& name : names)
        for (Damage d : kDamages)
            QTest::addRow("%s %s", qPrintable(name), DamageName(d)) << name << int(d);
}

// The error report of the picture `name`, as the outcome says it must read.
void VerifyReport(const ReportRecorder& reports, Outcome outcome, const QString& name)
{
    if (outcome == Outcome::Shown) {
        QVERIFY2(reports.errors.isEmpty(), qPrintable(reports.errors.join(u'\n')));
        return;
    }
    QCOMPARE(reports.errors.size(), 1);
    const QString message = reports.LastMessage();
    if (outcome == Outcome::CannotOpen) {
        QCOMPARE(message, u"Impossible d’ouvrir le fichier «\u00A0%1\u00A0»."_s.arg(name));
    } else if (outcome == Outcome::TooLarge) {
        // Refused before a byte is decoded.
        QCOMPARE(message,
            u"Impossible de lire l’image du fichier «\u00A0%1\u00A0»\u00A0: fichier de 4096 Mio, trop volumineux pour "
            u"une image "
            u"(8 Mio au plus)."_s.arg(name));
    } else {
        QVERIFY2(message.startsWith(u"Impossible de lire l’image du fichier «\u00A0%1\u00A0»\u00A0: "_s.arg(name)),
            qPrintable(message));
        QVERIFY(message.endsWith(u'.'));
    }
}

}  // namespace

class TestDamagedPictures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Choosing an exercise whose picture is damaged: its text is shown, the previous picture
    // and score stay, and the next question is one of the new exercise.
    void exercisePicture_data()
    {
        QStringList names;
        for (int n = 1; n <= ExerciseCount(); ++n)
            names << ExercisePictureName(n);
        AddRows(names);
    }
    void exercisePicture()
    {
        QFETCH(QString, name);
        QFETCH(int, damage);
        const int exercise = name.mid(7, 1).toInt();
        const Outcome outcome = Expected(Damage(damage), name);
        Gui g;
        g.Start();
        TfRivulon2& f = g.f();
        g.trigger(f.ExerciseItem(exercise == 1 ? 2 : 1));
        RandSeed(11u);
        g.click(f.btQuestion);
        g.answer();
        QCOMPARE(f.iCorrect, 1);
        const QImage before = g.picture(f.imExercise);
        QVERIFY(!before.isNull());

        Apply(g.folder, name, Damage(damage));
        {
            std::optional<PermissionsEnforced> enforced;
            if (!Enforce(enforced, Damage(damage), g.folder, name))
                QSKIP(kReadsAnyFile);
            g.trigger(f.ExerciseItem(exercise));
        }
        VerifyReport(g.reports, outcome, name);
        QCOMPARE(f.iExercise, exercise);
        QCOMPARE(g.memo(), IntroText(exercise));
        QCOMPARE(g.widget<QPushButton>(f.btQuestion)->text(), u"Question"_s);
        QCOMPARE(g.set->Widget(f.imExercise)->size(), QSize(600, 335));
        if (outcome == Outcome::Shown) {
            const QSize size = Damage(damage) == Damage::VeryLarge ? kVeryLarge : before.size();
            QCOMPARE(g.picture(f.imExercise).size(), size);
            QCOMPARE(f.iQuestions, 0);
            QCOMPARE(g.cell(0), QString());
        } else {
            QCOMPARE(g.picture(f.imExercise), before);
            QCOMPARE(f.iQuestions, 1);
            QCOMPARE(f.iCorrect, 1);
            QCOMPARE(g.cell(0), u"    1"_s);
            QCOMPARE(g.cell(3), u" 100%"_s);
        }

        // The learner goes on: the next question is the new exercise's, the score continues.
        const int asked = f.iQuestions;
        g.click(f.btQuestion);
        QCOMPARE(g.widget<QPushButton>(f.btQuestion)->text(), u"Réponse"_s);
        QCOMPARE(f.iQuestions, asked + 1);
        g.answer();
        QCOMPARE(g.reports.errors.size(), outcome == Outcome::Shown ? 0 : 1);
        QCOMPARE(g.cell(0), FormatCount(asked + 1, QString()));
        QCOMPARE(g.cell(1), FormatCount(asked + 1, QString()));

        // Once the file is mended, choosing the exercise again shows its picture.
        Restore(g.folder, name);
        g.trigger(f.ExerciseItem(exercise));
        QCOMPARE(g.picture(f.imExercise).size(), QSize(600, 335));
        QCOMPARE(f.iQuestions, 0);
    }

    // The first exercise's picture damaged when the program starts: the error is reported
    // before the window opens, which then shows exercise 1 without its picture and all eleven
    // slots, and asks questions as usual.
    void firstPictureAtStartUp_data() { AddRows({ExercisePictureName(1)}); }
    void firstPictureAtStartUp()
    {
        QFETCH(QString, name);
        QFETCH(int, damage);
        const Outcome outcome = Expected(Damage(damage), name);
        Gui g;
        Apply(g.folder, name, Damage(damage));
        {
            std::optional<PermissionsEnforced> enforced;
            if (!Enforce(enforced, Damage(damage), g.folder, name))
                QSKIP(kReadsAnyFile);
            g.Start();
        }
        TfRivulon2& f = g.f();
        VerifyReport(g.reports, outcome, name);
        QVERIFY(g.set->Window()->isVisible());
        QCOMPARE(f.iExercise, 1);
        QCOMPARE(g.memo(), IntroText(1));
        QCOMPARE(f.laPressure1.Caption(), u"Pression P₁"_s);
        QCOMPARE(f.laExit.Caption(), u"Rayon R₂"_s);
        const bool failed = outcome != Outcome::Shown;
        QCOMPARE(g.picture(f.imExercise).isNull(), failed);
        // Whole, with the slots an exercise starts with, whether the picture could be read or not.
        for (int k = 1; k <= SlotCount; ++k)
            QCOMPARE(g.edit(k)->isVisible(), k <= 6);

        g.click(f.btQuestion);
        QCOMPARE(g.widget<QPushButton>(f.btQuestion)->text(), u"Réponse"_s);
        QCOMPARE(f.iQuestions, 1);
        g.answer();
        QCOMPARE(f.iCorrect, 1);
        QCOMPARE(g.reports.errors.size(), failed ? 1 : 0);
    }

    // A damaged verdict picture: the grading stops at the picture and is counted once, when
    // the learner clicks again after the file is mended.
    void verdictPicture_data() { AddRows({u"correct.png"_s, u"false.png"_s}); }
    void verdictPicture()
    {
        QFETCH(QString, name);
        QFETCH(int, damage);
        const Outcome outcome = Expected(Damage(damage), name);
        const bool right = name == u"correct.png"_s;
        Gui g;
        g.Start();
        TfRivulon2& f = g.f();
        RandSeed(5u);
        g.click(f.btQuestion);
        const int wrongSlot = right ? 0 : g.firstOpen();
        QVERIFY2(right || wrongSlot > 0, "the question asks something");

        Apply(g.folder, name, Damage(damage));
        {
            std::optional<PermissionsEnforced> enforced;
            if (!Enforce(enforced, Damage(damage), g.folder, name))
                QSKIP(kReadsAnyFile);
            g.answer(right ? QString() : u"123456"_s);
        }
        VerifyReport(g.reports, outcome, name);
        if (!right)
            QCOMPARE(g.edit(wrongSlot)->palette().color(QPalette::Base), QColor(255, 0, 0));
        if (outcome == Outcome::Shown) {
            QCOMPARE(g.picture(f.imEval).size(), Damage(damage) == Damage::VeryLarge ? kVeryLarge : QSize(28, 28));
            QCOMPARE(g.widget<QLabel>(f.imEval)->size(), QSize(28, 28));
            QCOMPARE(g.widget<QPushButton>(f.btQuestion)->text(), u"Question"_s);
            QCOMPARE(f.iCorrect, right ? 1 : 0);
            QCOMPARE(g.cell(0), u"    1"_s);
            return;
        }
        QVERIFY(g.picture(f.imEval).isNull());
        QCOMPARE(g.widget<QPushButton>(f.btQuestion)->text(), u"Réponse"_s);
        QCOMPARE(f.iCorrect, 0);
        QVERIFY(!g.widget<QPushButton>(f.btShow)->isEnabled());
        QCOMPARE(g.cell(0), QString());

        // Mended, the same click grades the question once.
        Restore(g.folder, name);
        g.click(f.btQuestion);
        QCOMPARE(g.reports.errors.size(), 1);
        QCOMPARE(g.widget<QPushButton>(f.btQuestion)->text(), u"Question"_s);
        QCOMPARE(g.picture(f.imEval).size(), QSize(28, 28));
        QCOMPARE(f.iQuestions, 1);
        QCOMPARE(f.iCorrect, right ? 1 : 0);
        QCOMPARE(g.cell(3), right ? u" 100%"_s : u"   0%"_s);
        QCOMPARE(g.widget<QPushButton>(f.btShow)->isEnabled(), !right);
    }
};

QTEST_MAIN(TestDamagedPictures)
#include "tst_damaged_pictures.moc"
