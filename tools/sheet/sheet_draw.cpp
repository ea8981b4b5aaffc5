// SPDX-License-Identifier: GPL-3.0-or-later
// The question loop of the sheet: the same choices, in the same order, as a learner at the window.
#include "tools/sheet/sheet_draw.h"

#include "exercises/series.h"
#include "exercises/table.h"
#include "exercises/window_texts.h"

#include "tools/sheet/drawing.h"

#include "platform/translation.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <optional>

namespace {

// What in an SVG source would act when a browser opens the HTML sheet, or reach outside the
// picture: a script, an event attribute, a link or style to another file, an embedded document,
// or any element that is not drawing (the HTML sheet holds the source as it is, and a browser
// takes an <img>, a <meta> or a <video> in it as the page's own, fetched from where it says).
// Nothing, or what it is, named for the message.
std::optional<QString> ActiveContent(const QByteArray& source)
{
    static const QStringList elements{u"script"_s, u"foreignobject"_s, u"iframe"_s, u"object"_s, u"embed"_s,
        u"handler"_s, u"listener"_s, u"animate"_s, u"set"_s, u"animatemotion"_s, u"animatetransform"_s,
        u"animatecolor"_s, u"discard"_s};
    // SVG's drawing, its text and its paint servers, clips, masks, markers and filters.
    static const QStringList drawing{u"svg"_s, u"g"_s, u"defs"_s, u"symbol"_s, u"use"_s, u"desc"_s, u"title"_s,
        u"metadata"_s, u"switch"_s, u"a"_s, u"path"_s, u"rect"_s, u"circle"_s, u"ellipse"_s, u"line"_s, u"polyline"_s,
        u"polygon"_s, u"text"_s, u"tspan"_s, u"textPath"_s, u"solidColor"_s, u"linearGradient"_s, u"radialGradient"_s,
        u"stop"_s, u"pattern"_s, u"clipPath"_s, u"mask"_s, u"marker"_s, u"style"_s, u"image"_s, u"filter"_s,
        u"feBlend"_s, u"feColorMatrix"_s, u"feComponentTransfer"_s, u"feComposite"_s, u"feConvolveMatrix"_s,
        u"feDiffuseLighting"_s, u"feDisplacementMap"_s, u"feDistantLight"_s, u"feDropShadow"_s, u"feFlood"_s,
        u"feFuncA"_s, u"feFuncB"_s, u"feFuncG"_s, u"feFuncR"_s, u"feGaussianBlur"_s, u"feImage"_s, u"feMerge"_s,
        u"feMergeNode"_s, u"feMorphology"_s, u"feOffset"_s, u"fePointLight"_s, u"feSpecularLighting"_s,
        u"feSpotLight"_s, u"feTile"_s, u"feTurbulence"_s};
    static const QString svg = u"http://www.w3.org/2000/svg"_s, xhtml = u"http://www.w3.org/1999/xhtml"_s;
    // url(…) to anything but a fragment of the picture itself, and CSS's other ways to a file.
    static const QRegularExpression outside(
        u"url\\s*\\(\\s*['\"]?\\s*(?!#)|@import|javascript:|image-set\\s*\\(|src\\s*\\("_s,
        QRegularExpression::CaseInsensitiveOption);
    QXmlStreamReader reader(source);
    QStringList open;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::ProcessingInstruction:
            return Tr("SheetPictures", "une instruction <?%1…?>").arg(reader.processingInstructionTarget().toString());
        case QXmlStreamReader::DTD:
            if (!reader.entityDeclarations().isEmpty() || reader.text().contains(u"<!ENTITY"_s))
                return Tr("SheetPictures", "une déclaration d’entité");
            break;
        case QXmlStreamReader::StartElement: {
            const QString name = reader.name().toString();
            if (elements.contains(name.toLower()))
                return Tr("SheetPictures", "un élément <%1>").arg(name);
            // Another vocabulary's element (an editor's metadata) only under a prefix, which no
            // browser takes for one of its own.
            const QStringView space = reader.namespaceUri();
            if ((space.isEmpty() || space == svg) ? !drawing.contains(name)
                                                  : (reader.prefix().isEmpty() || space == xhtml))
                return Tr("SheetPictures", "un élément <%1>, qui n’est pas du dessin").arg(reader.qualifiedName());
            for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                const QString key = attribute.qualifiedName().toString();
                const QStringView value = attribute.value().trimmed();
                if (attribute.name().startsWith(u"on"_s, Qt::CaseInsensitive))
                    return Tr("SheetPictures", "un attribut d’événement (%1)").arg(key);
                if ((attribute.name().compare(u"href"_s, Qt::CaseInsensitive) == 0 && !value.startsWith(u'#'))
                    || outside.match(value).hasMatch())
                    return Tr("SheetPictures", "une référence externe (%1=\"%2\")").arg(key, value.left(40).toString());
                // A CSS escape can spell any of these so that no search sees it.
                if (attribute.name() == u"style" && value.contains(u'\\'))
                    return Tr("SheetPictures", "un échappement CSS (%1)").arg(key);
            }
            open << name;
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!open.isEmpty())
                open.removeLast();
            break;
        case QXmlStreamReader::Characters:
            if (!open.isEmpty() && open.last() == u"style"
                && (outside.match(reader.text()).hasMatch() || reader.text().contains(u'\\')))
                return Tr("SheetPictures", "une référence externe dans <style>");
            break;
        default: break;
        }
    }
    return std::nullopt;
}

}  // namespace

bool ReadVectorSource(const QString& name, QByteArray& source, QString& error)
{
    const QString what = Tr("SheetPictures", "l’image vectorielle «\u00a0%1\u00a0»").arg(name);
    // Opened without waiting, so that a pipe cannot hold the sheet, then taken only as a regular file.
    const int fd = open(QFile::encodeName(name).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = Tr("SheetPictures", "impossible d’ouvrir %1\u00a0: %2")
                    .arg(what, QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    struct stat info { };
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        error = Tr("SheetPictures", "impossible d’ouvrir %1\u00a0: ce n’est pas un fichier ordinaire").arg(what);
        return false;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        close(fd);
        error = Tr("SheetPictures", "impossible d’ouvrir %1").arg(what);
        return false;
    }
    // What the file holds, never more than one byte past the bound, whatever its size says.
    source = info.st_size > LargestVectorSource ? QByteArray() : file.read(LargestVectorSource + 1);
    if (info.st_size > LargestVectorSource || source.size() > LargestVectorSource) {
        error = Tr("SheetPictures", "%1 est trop volumineuse pour un schéma (%2 Kio au plus)")
                    .arg(what, QString::number(LargestVectorSource / 1024));
        return false;
    }
    if (const std::optional<QString> active = ActiveContent(source)) {
        error = Tr("SheetPictures",
            "%1 contient %2\u00a0: un schéma ne contient que du dessin, sans script, attribut d’événement ni "
            "référence externe")
                    .arg(what, *active);
        return false;
    }
    return true;
}

struct SheetPictures::Held {
    Drawing drawing;
    PrintDrawing print;
};

SheetPictures::SheetPictures() = default;

SheetPictures::~SheetPictures()
{
    qDeleteAll(fVectors);
}

const QImage& SheetPictures::Picture(int exercise)
{
    auto found = fPictures.find(exercise);
    if (found == fPictures.end()) {
        found = fPictures.insert(exercise, ReadPicture(ExercisePictureName(exercise)));
    }
    return *found;
}

QString SheetPictures::VectorName(int exercise)
{
    QString name = ExercisePictureName(exercise);
    return name.left(name.lastIndexOf(u'.')) + u".svg"_s;
}

const SheetPictures::Drawing& SheetPictures::Vector(int exercise)
{
    auto found = fVectors.constFind(exercise);
    if (found != fVectors.constEnd())
        return (*found)->drawing;
    const QString name = VectorName(exercise);
    auto held = std::make_unique<Held>();
    QString error;
    if (!ReadVectorSource(name, held->drawing.source, error))
        throw EFOpenError(error);
    if (!held->print.Load(held->drawing.source))
        throw EInvalidGraphic(Tr("SheetPictures", "l’image vectorielle «\u00a0%1\u00a0» est illisible").arg(name));
    held->drawing.print = &held->print;
    held->drawing.viewBox = held->print.ViewBox();
    Held* kept = held.release();
    fVectors.insert(exercise, kept);
    return kept->drawing;
}

std::uint32_t CopySeed(std::uint32_t seed, int copy)
{
    return std::uint32_t(seed + std::uint32_t(copy - 1));
}

SheetResult DrawSheet(
    const SheetPlan& plan, SheetSink& sink, SheetPictures& pictures, const volatile std::sig_atomic_t* interrupted)
{
    const TSlotLayout& created = CreatedSlotLayout();
    // The window's message for a picture it cannot show, as its report's first line.
    auto shown = [&](int exercise, QString& message) {
        try {
            pictures.Picture(exercise);
            return true;
        } catch (const Exception& e) {
            message = AsSentence(e.Message());
            return false;
        }
    };

    QString message;
    do {
        for (int copy = 1; copy <= plan.copies; ++copy) {
            const std::uint32_t seed = CopySeed(plan.seed, copy);
            // The window starts on exercise 1, whatever the list.
            if (!shown(1, message))
                return {SheetResult::WindowError, message};
            TQuestionSeries series(created, plan.gravity, plan.separator, seed);
            if (!plan.mistakes)
                series.LeaveOutMistakes();
            series.Choose(1);
            if (!sink.BeginCopy(copy, seed))
                return {SheetResult::SinkStopped, QString()};

            int number = 0;
            for (std::size_t entry = 0; entry < plan.exercises.size(); ++entry) {
                const int exercise = plan.exercises[entry];
                if (!shown(exercise, message))
                    return {SheetResult::WindowError, message};
                series.Choose(exercise);
                if (entry == 0)
                    series.Skip(plan.skip);
                for (int i = 0; i < plan.count; ++i) {
                    const TQuestion& question = series.Next();
                    const QuestionPlace place{copy, seed, int(entry), exercise, series.Index(), ++number};
                    if (!sink.Question(place, question, series.Layout()))
                        return {SheetResult::SinkStopped, QString()};
                    if (interrupted && *interrupted)
                        return {SheetResult::Interrupted, QString()};
                }
            }
            if (!sink.EndCopy())
                return {SheetResult::SinkStopped, QString()};
        }
    } while (sink.AnotherPass());
    return {};
}
