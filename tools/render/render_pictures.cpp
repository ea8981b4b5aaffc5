// rivulon2-render: build-time tool that turns one of the SVG sources in
// assets/ into the picture the program shows (JPEG on white, or PNG with a
// transparent background), at an exact pixel size.
//
//   rivulon2-render input.svg output.(jpg|png) WIDTH HEIGHT
//
// On any failure it prints one line on stderr and exits with a non-zero code;
// the output file is then left untouched (it is written through QSaveFile).

#include <QByteArray>
#include <QColor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRectF>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QSvgRenderer>
#include <QtGlobal>

#include <cstdio>
#include <utility>

namespace {

constexpr int kMaxSide = 16384;
constexpr int kJpegQuality = 90;

// How Qt's own diagnostics are handled. While the application starts, its
// chatter about the environment (no runtime directory and the like) says
// nothing about the picture and is dropped. While the document loads, the SVG
// parser's messages are kept, so that a failure is reported on a single line.
enum class Messages { Drop, Collect, Print };
Messages g_messages = Messages::Drop;
QStringList g_qtMessages;

void messageHandler(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    const bool serious = type == QtCriticalMsg || type == QtFatalMsg;
    if (g_messages == Messages::Collect && !serious) {
        g_qtMessages << msg.simplified();
        return;
    }
    if (type == QtDebugMsg || type == QtInfoMsg || (g_messages == Messages::Drop && !serious))
        return;
    std::fprintf(stderr, "rivulon2-render: %s\n", qPrintable(msg.simplified()));
}

int fail(const QString& message)
{
    std::fprintf(stderr, "rivulon2-render: %s\n", qPrintable(message.simplified()));
    return 1;
}

bool parseSide(const QString& text, int& value)
{
    bool ok = false;
    value = text.toInt(&ok);
    return ok && value > 0 && value <= kMaxSide;
}

}  // namespace

int main(int argc, char** argv)
{
    // Rendering text needs a QGuiApplication, and a build machine may have no
    // display at all.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(messageHandler);
    QGuiApplication app(argc, argv);
    g_messages = Messages::Print;

    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 5)
        return fail(QStringLiteral("usage: rivulon2-render input.svg output.(jpg|png) WIDTH HEIGHT"));

    const QString input = args.at(1);
    const QString output = args.at(2);
    int width = 0;
    int height = 0;
    if (!parseSide(args.at(3), width) || !parseSide(args.at(4), height))
        return fail(QStringLiteral("WIDTH and HEIGHT must be whole numbers from 1 to %1, got \"%2\" \"%3\"")
                        .arg(kMaxSide)
                        .arg(args.at(3), args.at(4)));

    const QString suffix = QFileInfo(output).suffix().toLower();
    QByteArray format;
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        format = "jpeg";
    else if (suffix == QLatin1String("png"))
        format = "png";
    else
        return fail(QStringLiteral("%1: the output must end in .jpg or .png").arg(output));

    if (!QFileInfo(input).isFile())
        return fail(QStringLiteral("%1: no such file").arg(input));

    g_messages = Messages::Collect;
    QSvgRenderer svg(input);
    g_messages = Messages::Print;
    if (!svg.isValid()) {
        QString why = g_qtMessages.isEmpty()
            ? QStringLiteral("not a valid SVG document")
            : QStringLiteral("not a valid SVG document (%1)").arg(g_qtMessages.first());
        return fail(QStringLiteral("%1: %2").arg(input, why));
    }
    // A document that loads but uses something the renderer ignores is still
    // worth telling its author about.
    for (const QString& msg : std::as_const(g_qtMessages))
        std::fprintf(stderr, "rivulon2-render: %s: %s\n", qPrintable(input), qPrintable(msg));

    const bool opaque = format == "jpeg";
    QImage image(width, height, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return fail(QStringLiteral("cannot allocate a %1x%2 image").arg(width).arg(height));
    image.fill(opaque ? QColor(Qt::white) : QColor(Qt::transparent));
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        svg.render(&painter, QRectF(0, 0, width, height));
    }

    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("%1: cannot write: %2").arg(output, file.errorString()));
    QImageWriter writer(&file, format);
    if (opaque)
        writer.setQuality(kJpegQuality);
    if (!writer.write(image)) {
        file.cancelWriting();
        return fail(QStringLiteral("%1: cannot write: %2").arg(output, writer.errorString()));
    }
    if (!file.commit())
        return fail(QStringLiteral("%1: cannot write: %2").arg(output, file.errorString()));
    return 0;
}
