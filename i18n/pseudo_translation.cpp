// SPDX-License-Identifier: GPL-3.0-or-later
// rivulon2-pseudo: the build-time tool that makes the test language "qaa" from a translation
// file: every text translated as its French source between ⟦ and ⟧. A program run in it shows
// each translated text marked, so that a text left out of the translation stands out unmarked.
//
//   rivulon2-pseudo rivulon2_en.ts rivulon2_qaa.ts
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

int Fail(const QString& message)
{
    std::fprintf(stderr, "rivulon2-pseudo: %s\n", qPrintable(message));
    return 1;
}

struct Message {
    QString source, comment;
    bool numerus = false;
    bool gone = false;  // vanished or obsolete: no longer in the sources
};

// The text of the element the reader is on, up to its end. lupdate writes a control character of
// a text (the \r of a line end) as <byte value="xd"/>, which is read back as that character.
QString ElementText(QXmlStreamReader& reader)
{
    QString text;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isCharacters()) {
            text += reader.text();
        } else if (reader.isStartElement() && reader.name() == u"byte") {
            text += QChar(reader.attributes().value(u"value"_s).mid(1).toUShort(nullptr, 16));
            reader.skipCurrentElement();
        } else if (reader.isEndElement()) {
            break;
        }
    }
    return text;
}

// Writes a text element as lupdate does: a control character (but a line feed or tab) as <byte>.
void WriteText(QXmlStreamWriter& writer, const QString& name, const QString& text)
{
    writer.writeStartElement(name);
    QString run;
    for (QChar c : text) {
        if (c.unicode() < 0x20 && c != u'\n' && c != u'\t') {
            writer.writeCharacters(run);
            run.clear();
            writer.writeEmptyElement(u"byte"_s);
            writer.writeAttribute(u"value"_s, u"x"_s + QString::number(c.unicode(), 16));
        } else {
            run += c;
        }
    }
    writer.writeCharacters(run);
    writer.writeEndElement();
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3)
        return Fail(u"usage: rivulon2-pseudo INPUT.ts OUTPUT.ts"_s);
    QFile in(arguments.at(1));
    if (!in.open(QIODevice::ReadOnly))
        return Fail(arguments.at(1) + u": "_s + in.errorString());
    QSaveFile out(arguments.at(2));
    if (!out.open(QIODevice::WriteOnly))
        return Fail(arguments.at(2) + u": "_s + out.errorString());

    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeDTD(u"<!DOCTYPE TS>"_s);
    writer.writeStartElement(u"TS"_s);
    writer.writeAttribute(u"version"_s, u"2.1"_s);
    writer.writeAttribute(u"language"_s, u"qaa"_s);
    writer.writeAttribute(u"sourcelanguage"_s, u"fr"_s);

    Message message;
    bool inContext = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QStringView name = reader.name();
            if (name == u"context") {
                writer.writeStartElement(u"context"_s);
                inContext = true;
            } else if (name == u"name" && inContext) {
                writer.writeTextElement(u"name"_s, reader.readElementText());
            } else if (name == u"message") {
                message = Message{};
                message.numerus = reader.attributes().value(u"numerus"_s) == u"yes";
            } else if (name == u"source") {
                message.source = ElementText(reader);
            } else if (name == u"comment") {
                message.comment = ElementText(reader);
            } else if (name == u"translation") {
                const QStringView type = reader.attributes().value(u"type"_s);
                message.gone = type == u"vanished" || type == u"obsolete";
                reader.skipCurrentElement();
            }
        } else if (reader.isEndElement()) {
            const QStringView name = reader.name();
            if (name == u"context") {
                writer.writeEndElement();
                inContext = false;
            } else if (name == u"message" && !message.gone) {
                writer.writeStartElement(u"message"_s);
                if (message.numerus)
                    writer.writeAttribute(u"numerus"_s, u"yes"_s);
                WriteText(writer, u"source"_s, message.source);
                if (!message.comment.isEmpty())
                    writer.writeTextElement(u"comment"_s, message.comment);
                const QString marked = u"⟦"_s + message.source + u"⟧"_s;
                if (message.numerus) {
                    writer.writeStartElement(u"translation"_s);
                    WriteText(writer, u"numerusform"_s, marked);
                    writer.writeEndElement();
                } else {
                    WriteText(writer, u"translation"_s, marked);
                }
                writer.writeEndElement();
            }
        }
    }
    if (reader.hasError())
        return Fail(arguments.at(1) + u": "_s + reader.errorString());
    writer.writeEndElement();
    writer.writeEndDocument();
    if (!out.commit())
        return Fail(arguments.at(2) + u": "_s + out.errorString());
    return 0;
}
