// SPDX-License-Identifier: GPL-3.0-or-later
// The printable worksheets: all the student copies first (per copy a heading with the learner's
// lines and the marking, then each question: statement, picture, given values, answer lines and
// room to work), then the teacher's pack: the class's marking grid and each copy's key
// ("Corrigé") with its answers and, when asked, its worked solution. Written as one
// self-contained HTML file or as an A4 PDF, the pack in the same file or in a second one.
#pragma once

#include "tools/sheet/marking_grid.h"
#include "tools/sheet/sheet_draw.h"
#include "tools/sheet/sheet_options.h"
#include "tools/sheet/typeset.h"

#include <QIODevice>
#include <QStringList>

#include <memory>
#include <vector>

// How the printed sheets look, as the command line chose it.
struct SheetLook {
    SheetKey key = SheetKey::Solutions;
    bool duplex = false;  // every copy, key and grid starts on an odd page (pdf)
    int points = 1;       // per asked value
    int outOf = 0;        // the total scaled to this mark; 0: as it is
    SheetWorkArea workArea = SheetWorkArea::Ruled;
    double workHeight = 88;  // mm
    bool mistakes = false;   // the key also lists the values that the typical mistakes give
    bool hideCodes = false;  // the codes and series of the questions in the teacher's pack only
};

// One piece of a printed part; each output lays it out in its own way.
struct SheetItem {
    enum Kind {
        Title,         // the sheet's title
        Heading,       // an exercise's name, or the key's heading: kept with what follows
        Line,          // a line of the copy's heading
        Note,          // the window's advice on rounding
        QuestionHead,  // "Question 3 — code … — 4 points"
        Statement,
        Picture,  // the exercise's picture, at the width of the text
        Given,    // "Données": caption, value, unit
        Answers,  // the answer lines: caption, a blank, unit, points
        Work,     // the room to work
        KeyHead,  // "Question 3 (exercice 2, code …) : V₂ = 7,668 m/s ; …"
        Solution  // a line of the worked solution
    };
    struct Row {
        RichText caption;
        QString value, unit;
        int points = 0;
        bool time = false;  // answered as hours and minutes
    };
    Kind kind;
    RichText text;
    int exercise = 0;
    std::vector<Row> rows;
};

// Pieces kept on one page where they fit; a block taller than a page is split between pieces or lines.
struct SheetBlock {
    std::vector<SheetItem> items;
    QString code;  // the question's code, for the identity of its page
    bool keep = true;
    bool withNext = false;  // on the page of the next block's start
};

// Whose pages these are, as every page says.
struct PartIdentity {
    enum Kind { Copy, Grid, Key } kind = Copy;
    QString name;     // "Copie 2 sur 30 — série 12346", "Corrigé — Copie 2 sur 30 — série 12346"
    QString details;  // the exercise list and g
};

// Builds the parts of the worksheets from the questions, in three passes over the same questions:
// the student copies, the marking grid, the keys. Nothing of a copy outlives its part.
class WorksheetSink : public SheetWriter {
public:
    WorksheetSink(const SheetPlan& plan, SheetPictures& pictures, const SheetLook& look);
    bool BeginCopy(int copy, std::uint32_t seed) override;
    bool Question(const QuestionPlace& place, const TQuestion& question, const TSlotLayout& slots) override;
    bool EndCopy() override;
    bool AnotherPass() override;

protected:
    enum class Pass { Copies, Grid, Keys };
    virtual bool BeginPart(const PartIdentity& identity) = 0;
    virtual bool Block(const SheetBlock& block) = 0;
    virtual bool EndPart() = 0;
    // The grid of a group of copies, as many as fit on a page, in order.
    virtual bool Grid(const GridGroup& group, const PartIdentity& identity) = 0;

    const SheetPlan& Plan() const { return fPlan; }
    const SheetLook& Look() const { return fLook; }
    SheetPictures& Pictures() { return fPictures; }
    Pass CurrentPass() const { return fPass; }
    // "exercices 1, 2, 3 — g = 9,81 m/s²"
    QString Details() const;

private:
    // "Copie 2 sur 30 — série 12346"; for a learner's copy with --hide-codes, without the series.
    QString CopyName(bool learner = false) const;
    bool FlushGrid();

    const SheetPlan& fPlan;
    SheetPictures& fPictures;
    SheetLook fLook;
    Pass fPass = Pass::Copies;
    int fCopy = 0;
    std::uint32_t fSeed = 0;
    int fTotal = 0;  // the copy's points
    MarkingGrid fGrid;
    SheetBlock fBlock;  // reused for each question
};

// An SVG source as a <symbol> of an HTML page, which the page shows by reference: its XML
// declaration, comments and DOCTYPE left out, the inside of its root kept; empty when it is no
// SVG document.
QString HtmlSvgSymbol(const QString& id, const QByteArray& source, const QRectF& viewBox);
// The same source's inside alone, left out as for the symbol; empty when it is no SVG document.
QString HtmlSvgContent(const QByteArray& source);

class HtmlWorksheet : public WorksheetSink {
public:
    // `keys`: where the grid and the keys go; null: after the copies in `out`.
    HtmlWorksheet(const SheetPlan& plan, SheetPictures& pictures, QIODevice& out, const SheetLook& look = {},
        QIODevice* keys = nullptr);
    ~HtmlWorksheet() override;
    bool Finish() override;

protected:
    bool BeginPart(const PartIdentity& identity) override;
    bool Block(const SheetBlock& block) override;
    bool EndPart() override;
    bool Grid(const GridGroup& group, const PartIdentity& identity) override;

private:
    struct File;
    File& Target();
    bool Write(File& file, const QString& text);
    std::unique_ptr<File> fMain, fKeys;
    int fParts = 0;
    QString fMarkup;  // reused
};

class PdfPages;

// The characters of `text` that the PDF's fonts have no glyph for, neither the sheet's own nor
// those the system puts in their place: printed, each would be an empty box.
QString PdfUndrawable(const QString& text);

// A PDF of parts made of blocks, laid out, cut into pages and headed as the worksheets' parts
// are: for another printed document of the command (the report on a class's AMC copies).
class PdfDocument {
public:
    PdfDocument(QIODevice& out, const QString& title);
    ~PdfDocument();
    void BeginPart(const PartIdentity& identity);
    void Add(const SheetBlock& block);
    void EndPart();
    // False, with Error(), when the PDF could not be painted.
    bool Finish();
    const QString& Error() const;

private:
    std::unique_ptr<SheetPictures> fPictures;
    std::unique_ptr<PdfPages> fPages;
};

class PdfWorksheet : public WorksheetSink {
public:
    PdfWorksheet(const SheetPlan& plan, SheetPictures& pictures, QIODevice& out, const SheetLook& look = {},
        QIODevice* keys = nullptr);
    ~PdfWorksheet() override;
    bool Finish() override;

protected:
    bool BeginPart(const PartIdentity& identity) override;
    bool Block(const SheetBlock& block) override;
    bool EndPart() override;
    bool Grid(const GridGroup& group, const PartIdentity& identity) override;

private:
    PdfPages& Target();
    bool Check(PdfPages& pages);
    QIODevice& fOut;
    QIODevice* fKeyDevice;
    std::unique_ptr<PdfPages> fMain, fKeys;
};
