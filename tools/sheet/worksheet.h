// The printable worksheets: per copy a heading, the questions (statement, picture, given values,
// labelled blanks) and a key ("Corrigé") with each question's answers and, when asked, its worked
// solution, written as one self-contained HTML file or as an A4 PDF.
#pragma once

#include "tools/sheet/sheet_draw.h"

#include <QHash>
#include <QIODevice>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QTextDocument>

#include <vector>

// Builds the markup of every part of a worksheet from the questions; the two outputs only
// differ in how they lay the parts out and where the pictures live.
class WorksheetSink : public SheetWriter {
public:
    // `solutions`: the key shows each question's worked solution under its answers; `mistakes`:
    // also the values that its typical mistakes give.
    WorksheetSink(const SheetPlan& plan, SheetPictures& pictures, bool solutions, bool mistakes = false)
        : fPlan(plan), fPictures(pictures), fSolutions(solutions), fMistakes(mistakes)
    {
    }
    bool BeginCopy(int copy, std::uint32_t seed) override;
    bool Question(const QuestionPlace& place, const TQuestion& question, const TSlotLayout& slots) override;
    bool EndCopy() override;

protected:
    enum class Part { Heading, Question, KeyHeading, KeyLines };
    // A value beside the picture, or a blank to fill in (its text empty).
    struct Value {
        QString caption, text, unit;
    };
    enum class Values { Given, Asked };

    virtual bool Emit(Part part, const QString& markup) = 0;
    // The markup that shows the exercise's picture, as the window has loaded it.
    virtual QString Picture(int exercise, const QImage& shown) = 0;
    // Appends the given values or the blanks of a question, under their heading, in columns.
    virtual void AppendValues(QString& markup, Values kind, const std::vector<Value>& values) = 0;

    const SheetPlan& Plan() const { return fPlan; }
    // "Version 2 sur 30 — germe 12346"
    QString VersionText() const;

private:
    const SheetPlan& fPlan;
    SheetPictures& fPictures;
    bool fSolutions;
    bool fMistakes;
    int fCopy = 0;
    std::uint32_t fSeed = 0;
    QStringList fKey;
    // Reused for each question.
    QString fMarkup;
    std::vector<Value> fGiven, fAsked;
};

class HtmlWorksheet : public WorksheetSink {
public:
    HtmlWorksheet(
        const SheetPlan& plan, SheetPictures& pictures, QIODevice& out, bool solutions = true, bool mistakes = false)
        : WorksheetSink(plan, pictures, solutions, mistakes), fOut(out)
    {
    }
    bool Finish() override;

protected:
    bool Emit(Part part, const QString& markup) override;
    QString Picture(int exercise, const QImage& shown) override;
    void AppendValues(QString& markup, Values kind, const std::vector<Value>& values) override;

private:
    bool Write(const QString& text);
    QIODevice& fOut;
    bool fStarted = false;
};

class PdfWorksheet : public WorksheetSink {
public:
    PdfWorksheet(
        const SheetPlan& plan, SheetPictures& pictures, QIODevice& out, bool solutions = true, bool mistakes = false);
    ~PdfWorksheet() override;
    bool Finish() override;

protected:
    bool Emit(Part part, const QString& markup) override;
    QString Picture(int exercise, const QImage& shown) override;
    // Tab-aligned lines rather than a table: cells cost the layout and the painting dearly.
    void AppendValues(QString& markup, Values kind, const std::vector<Value>& values) override;

private:
    // Serves the pictures to the document by name: one image per exercise, so that the PDF
    // holds each picture once however many questions show it.
    class Document : public QTextDocument {
    public:
        QHash<QString, QImage> pictures;

    protected:
        QVariant loadResource(int type, const QUrl& name) override;
    };
    void StartPage(bool key);

    QIODevice& fOut;
    QPdfWriter fWriter;
    QPainter fPainter;
    Document fDocument;
    QRectF fArea;  // where the parts go on a page, below the running header
    // The columns of the next question's values: the widest caption or text, and the tab stop.
    qreal fColumn = 0, fTabStop = 0;
    qreal fY = 0;
    int fPage = 0;
    bool fInKey = false;
};
