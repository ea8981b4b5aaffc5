// SPDX-License-Identifier: GPL-3.0-or-later
// The event guard, the texts of the error reports and the report hooks of the application object.
#include "platform/application.h"

#include "platform/controls.h"
#include "platform/runtime.h"

#include <cstdio>
#include <exception>

TApplication Application;

namespace {

// A typed text between French quotation marks, cut as a message cuts it.
QString Quoted(const QString& text)
{
    const QString quoted = QuotedInMessage(text);  // "…", in straight double quotes
    return Tr("Dialogs", "«\u00A0%1\u00A0»", "a typed text quoted").arg(quoted.mid(1, quoted.size() - 2));
}

QString SeparatorName(QChar separator)
{
    if (separator == u',')
        return Tr("Dialogs", "une virgule", "the decimal separator");
    if (separator == u'.')
        return Tr("Dialogs", "un point", "the decimal separator");
    return Tr("Dialogs", "le séparateur «\u00A0%1\u00A0»").arg(separator);
}

// What to write instead of `text`, which does not read as a number (or as a time, `time`).
QString WhatToType(const QString& text, bool time)
{
    const QChar separator = DefaultFormatSettings.DecimalSeparator;
    if (time)
        return Tr("Dialogs", "n’est pas une durée\u00A0: écrivez les heures et les minutes, h:mm, par exemple 1:05");
    // The other usual separator, which the keypad or another habit gives.
    const QChar other = separator == u'.' ? u',' : u'.';
    QString mended = text.trimmed();
    mended.replace(other, separator);
    double value = 0;
    if (mended.count(separator) == 1 && TryStrToFloat(mended, value))
        //: %1: the decimal separator named ("une virgule"), %2: the typed text, mended.
        return Tr("Dialogs", "n’est pas un nombre\u00A0: écrivez-le avec %1, %2").arg(SeparatorName(separator), mended);
    //: %1: the decimal separator named ("une virgule"), %2: the number 2.75 written with it.
    return Tr("Dialogs",
        "n’est pas un nombre\u00A0: écrivez seulement le nombre, sans unité, avec %1 pour les "
        "décimales (par exemple %2)")
        .arg(SeparatorName(separator), u"2"_s + separator + u"75"_s);
}

}  // namespace

TErrorReport ErrorReport(const QString& message, bool conversion, const TForm* form)
{
    const auto* field = form && conversion ? dynamic_cast<const TEdit*>(form->Reading()) : nullptr;
    if (field) {
        const bool time = form->ReadingAs() == TForm::TReading::Time;
        const QString name = field->AccessibleName().trimmed();
        //: %1: the typed text quoted, %2: what it is not and what to type instead.
        const QString what = name.isEmpty()
            ? Tr("Dialogs", "%1 %2.").arg(Quoted(field->Text()), WhatToType(field->Text(), time))
            : Tr("Dialogs", "Dans le champ %1, %2 %3.")
                  .arg(name, Quoted(field->Text()), WhatToType(field->Text(), time));
        return {TErrorReport::Kind::TypedValue, Tr("Dialogs", "Valeur illisible"),
            what + u"\n\n"_s + Tr("Dialogs", "Rien n’a été noté\u00A0: corrigez ce champ, puis validez de nouveau.")};
    }
    QString text = AsSentence(message);
    text += u"\n\n"_s
        + Tr("Dialogs", "L’opération en cours s’est arrêtée à cette erreur\u00a0; la fenêtre reste utilisable.");
    return {TErrorReport::Kind::Unexpected, Tr("Dialogs", "Erreur", "the title of an error's report"), text};
}

void TApplication::Dispatch(const std::function<void()>& handler)
{
    // A field left named by an earlier failed reading names nothing for this event.
    if (fMainForm)
        fMainForm->SetReading(nullptr);
    try {
        handler();
    } catch (const EConvertError& e) {
        ReportError(ErrorReport(e.Message(), true, fMainForm));
    } catch (const Exception& e) {
        ReportError(ErrorReport(e.Message(), false, fMainForm));
    } catch (const std::exception& e) {
        ReportError(ErrorReport(QString::fromUtf8(e.what()), false, fMainForm));
    }
}

void TApplication::ReportError(const TErrorReport& report)
{
    ++fErrorCount;
    if (OnErrorReport)
        OnErrorReport(report);
    else
        std::fprintf(stderr, "%s\n", report.text.toLocal8Bit().constData());
}

void TApplication::MessageBoxInformation(const QString& title, const QString& text)
{
    if (OnInformation)
        OnInformation(title, text);
    else
        std::fprintf(stdout, "%s\n%s\n", title.toLocal8Bit().constData(), text.toLocal8Bit().constData());
}

bool TApplication::InputQuery(const QString& title, const QString& prompt, QString& value)
{
    return OnInputQuery && OnInputQuery(title, prompt, value);
}

bool TApplication::Confirm(const QString& title, const QString& text, const QString& accept)
{
    return OnConfirm && OnConfirm(title, text, accept);
}
