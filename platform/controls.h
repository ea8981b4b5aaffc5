// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of a form: plain objects that hold their state (caption, text, visibility,
// position, colour, ...) and raise their events. They know nothing of Qt Widgets: a widget
// set may attach a peer to each control and is told of every property change.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include "platform/runtime.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* sender)>;

// Colour values as the window's code knows them: red in the lowest byte, green, then blue.
enum TColor : std::uint32_t {
    clDefault = 0x20000000,  // the control's own normal colour
    clBlue = 0xFF0000,
    clRed = 0x0000FF,
    clYellow = 0x00FFFF,
    clCream = 0xF0FBFF,
};

// Red, green and blue of a colour value other than clDefault.
constexpr int ColorRed(TColor c)
{
    return int(c & 0xFF);
}
constexpr int ColorGreen(TColor c)
{
    return int((c >> 8) & 0xFF);
}
constexpr int ColorBlue(TColor c)
{
    return int((c >> 16) & 0xFF);
}

enum class TAlignment { LeftJustify, RightJustify, Center };

struct TFont {
    QString Name;     // empty: the platform's default family
    int Height = 17;  // character height in pixels
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    TColor Color = clDefault;
    bool operator==(const TFont&) const = default;
};

// What a widget set is told when a property changes.
enum class TProperty {
    Visible,
    Enabled,
    Bounds,
    TabStop,
    Font,
    Caption,
    Text,
    ReadOnly,
    Color,
    Alignment,
    AccessibleName,
    Picture,
    Cells,
    Checked,
    AccessibleDescription,
    Hint,
    Focus,  // a request to take the keyboard focus, not a state
};

class TControl;

class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    virtual void PropertyChanged(TProperty property) = 0;
};

class TControl : public TObject {
public:
    explicit TControl(QString name) : fName(std::move(name)) { }

    const QString& Name() const { return fName; }

    bool Visible() const { return fVisible; }
    void SetVisible(bool visible);
    bool Enabled() const { return fEnabled; }
    void SetEnabled(bool enabled);

    int Left() const { return fLeft; }
    int Top() const { return fTop; }
    int Width() const { return fWidth; }
    int Height() const { return fHeight; }
    void SetTop(int top) { SetBounds(fLeft, top, fWidth, fHeight); }
    void SetBounds(int left, int top, int width, int height);

    bool TabStop() const { return fTabStop; }
    void SetTabStop(bool tabStop);
    int TabOrder() const { return fTabOrder; }
    void SetTabOrder(int order) { fTabOrder = order; }

    const TFont& Font() const { return fFont; }
    void SetFont(const TFont& font);

    // What assistive technology reads: the control's name and a description of its state.
    virtual QString AccessibleName() const { return fAccessibleName; }
    void SetAccessibleName(const QString& name);
    const QString& AccessibleDescription() const { return fAccessibleDescription; }
    void SetAccessibleDescription(const QString& description);
    // The text shown when the pointer rests on the control.
    const QString& Hint() const { return fHint; }
    void SetHint(const QString& hint);
    // Gives the control the keyboard focus (once the widget set shows it).
    void SetFocus() const { Changed(TProperty::Focus); }

    ControlPeer* Peer() const { return fPeer; }
    void SetPeer(ControlPeer* peer) { fPeer = peer; }

protected:
    void Changed(TProperty property) const
    {
        if (fPeer)
            fPeer->PropertyChanged(property);
        Followed(property);
    }
    // Lets a control tell others that depend on it of a change of its own.
    virtual void Followed(TProperty) const { }

private:
    QString fName;
    QString fAccessibleName, fAccessibleDescription, fHint;
    ControlPeer* fPeer = nullptr;
    bool fVisible = true;
    bool fEnabled = true;
    bool fTabStop = false;
    int fTabOrder = -1;
    int fLeft = 0, fTop = 0, fWidth = 0, fHeight = 0;
    TFont fFont;
};

class TEdit;

class TLabel : public TControl {
public:
    using TControl::TControl;
    const QString& Caption() const { return fCaption; }
    void SetCaption(const QString& caption);
    // The edit field this label names; its accessible name follows the caption and visibility.
    void SetDescribes(TEdit* edit) { fDescribes = edit; }
    TEdit* Describes() const { return fDescribes; }

protected:
    void Followed(TProperty property) const override;

private:
    QString fCaption;
    TEdit* fDescribes = nullptr;
};

class TStaticText : public TLabel {
public:
    using TLabel::TLabel;
};

class TEdit : public TControl {
public:
    explicit TEdit(QString name) : TControl(std::move(name)) { SetTabStop(true); }

    const QString& Text() const { return fText; }
    void SetText(const QString& text);
    bool ReadOnly() const { return fReadOnly; }
    void SetReadOnly(bool readOnly);
    TColor Color() const { return fColor; }
    void SetColor(TColor color);
    TAlignment Alignment() const { return fAlignment; }
    void SetAlignment(TAlignment alignment);

    // The caption and unit labels around the field, for assistive technology: the name is the
    // caption, followed by the unit while its label is shown.
    void SetLabels(TLabel* caption, TLabel* unit);
    QString AccessibleName() const override;
    void LabelChanged() const { Changed(TProperty::AccessibleName); }
    TLabel* CaptionLabel() const { return fCaptionLabel; }

    // The widget set reports the text the user typed or put in by other means (assistive
    // technology, pasting); it is not echoed back to it.
    void UserTyped(const QString& text) { fText = text; }

private:
    QString fText;
    bool fReadOnly = false;
    TColor fColor = clDefault;
    TAlignment fAlignment = TAlignment::LeftJustify;
    TLabel* fCaptionLabel = nullptr;
    TLabel* fUnitLabel = nullptr;
};

// The lines of a memo. Changes go through the memo so that its widget follows them.
class TMemo;
class TStrings {
public:
    explicit TStrings(TMemo& owner) : fOwner(owner) { }
    void Clear();
    void Add(const QString& line);
    int Count() const { return int(fLines.size()); }
    const QString& operator[](int index) const { return fLines.at(index); }
    const QStringList& List() const { return fLines; }

private:
    friend class TMemo;
    TMemo& fOwner;
    QStringList fLines;
};

class TMemo : public TControl {
public:
    explicit TMemo(QString name) : TControl(std::move(name)), Lines(*this) { }
    TStrings Lines;
    // The whole text: the lines joined by line breaks.
    QString Text() const { return Lines.fLines.join(u'\n'); }
    void SetText(const QString& text);
    bool ReadOnly() const { return fReadOnly; }
    void SetReadOnly(bool readOnly)
    {
        fReadOnly = readOnly;
        Changed(TProperty::ReadOnly);
    }
    TColor Color() const { return fColor; }
    void SetColor(TColor color)
    {
        fColor = color;
        Changed(TProperty::Color);
    }

private:
    friend class TStrings;
    void LinesChanged() const { Changed(TProperty::Text); }
    bool fReadOnly = false;
    TColor fColor = clDefault;
};

class TImage : public TControl {
public:
    using TControl::TControl;
    // Loads a picture as ReadPicture reads it; the current picture stays when it cannot be read.
    void LoadFromFile(const QString& fileName);
    void Clear();
    const QImage& Picture() const { return fPicture; }
    // The name the picture was loaded by; empty when there is no picture.
    const QString& FileName() const { return fFileName; }
    bool Center() const { return fCenter; }
    void SetCenter(bool center)
    {
        fCenter = center;
        Changed(TProperty::Picture);
    }

private:
    QImage fPicture;
    QString fFileName;
    bool fCenter = false;
};

class TShape : public TControl {
public:
    using TControl::TControl;
};

class TButton : public TControl {
public:
    explicit TButton(QString name) : TControl(std::move(name)) { SetTabStop(true); }
    const QString& Caption() const { return fCaption; }
    void SetCaption(const QString& caption);
    // The default button is clicked by the Enter key in the form's edit fields.
    bool Default() const { return fDefault; }
    void SetDefault(bool isDefault) { fDefault = isDefault; }
    TNotifyEvent OnClick;
    // Runs the click handler, when the button is enabled, through the application's guard.
    void Click();

private:
    QString fCaption;
    bool fDefault = false;
};

class TStringGrid : public TControl {
public:
    using TControl::TControl;
    void SetSize(int colCount, int rowCount);
    int ColCount() const { return fColCount; }
    int RowCount() const { return fRowCount; }
    int FixedCols() const { return fFixedCols; }
    void SetFixedCols(int fixedCols)
    {
        fFixedCols = fixedCols;
        Changed(TProperty::Cells);
    }
    const QString& Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);
    int ColWidth(int col) const { return fColWidths.at(col); }
    void SetColWidth(int col, int width);
    int RowHeight(int row) const { return fRowHeights.at(row); }
    void SetRowHeight(int row, int height);

private:
    int fColCount = 0, fRowCount = 0, fFixedCols = 0;
    std::vector<QString> fCells;  // row-major
    std::vector<int> fColWidths, fRowHeights;
};

class TMenuItem : public TObject {
public:
    TMenuItem(QString name, QString caption) : fName(std::move(name)), fCaption(std::move(caption)) { }
    const QString& Name() const { return fName; }
    const QString& Caption() const { return fCaption; }
    void SetCaption(const QString& caption) { fCaption = caption; }
    bool Checked() const { return fChecked; }
    void SetChecked(bool checked);
    bool Enabled() const { return fEnabled; }
    void SetEnabled(bool enabled);
    // The key combination that runs the item, in Qt's portable text ("Ctrl+1", "F1"); empty: none.
    const QString& ShortCut() const { return fShortCut; }
    void SetShortCut(const QString& shortCut) { fShortCut = shortCut; }
    // The letter of the caption underlined for the keyboard (with Alt in a menu bar); null: none.
    QChar Mnemonic() const { return fMnemonic; }
    void SetMnemonic(QChar letter) { fMnemonic = letter; }
    // A longer text for the item: its tooltip and what assistive technology reads as its description.
    const QString& Hint() const { return fHint; }
    void SetHint(const QString& hint) { fHint = hint; }
    // One of a group of items of which the handlers check one: the item shows its check mark.
    bool RadioItem() const { return fRadioItem; }
    void SetRadioItem(bool radioItem) { fRadioItem = radioItem; }
    TNotifyEvent OnClick;
    // Runs the click handler, when the item is enabled, through the application's guard.
    void Click();

    void Add(TMenuItem& item) { fItems.push_back(&item); }
    const std::vector<TMenuItem*>& Items() const { return fItems; }

    ControlPeer* Peer() const { return fPeer; }
    void SetPeer(ControlPeer* peer) { fPeer = peer; }

private:
    QString fName, fCaption, fShortCut, fHint;
    QChar fMnemonic;
    bool fChecked = false, fEnabled = true, fRadioItem = false;
    std::vector<TMenuItem*> fItems;
    ControlPeer* fPeer = nullptr;
};

// A window: its caption, place, client size, main menu and controls (owned by the derived form).
class TForm : public TObject {
public:
    const QString& Caption() const { return fCaption; }
    void SetCaption(const QString& caption) { fCaption = caption; }
    int Left() const { return fLeft; }
    int Top() const { return fTop; }
    int ClientWidth() const { return fClientWidth; }
    int ClientHeight() const { return fClientHeight; }
    void SetBounds(int left, int top, int clientWidth, int clientHeight);
    const TFont& Font() const { return fFont; }
    void SetFont(const TFont& font) { fFont = font; }

    TMenuItem* Menu() const { return fMenu; }
    // Every control of the form, in creation order.
    const std::vector<TControl*>& Controls() const { return fControls; }

    TNotifyEvent OnCreate;
    // Runs the creation handler through the application's guard; called once the controls exist.
    void DoCreate();

    // Closes the window; for the application's main window this ends the event loop.
    void Close();
    bool Closed() const { return fClosed; }
    void SetCloseHandler(std::function<void()> handler) { fCloseHandler = std::move(handler); }

    // The control whose text a handler is reading, and as what; left set when the reading fails,
    // so that the error report can name the field and say what to type, and the widget set can
    // give it the focus once the report is closed.
    enum class TReading { Number, Time };
    const TControl* Reading() const { return fReading; }
    TReading ReadingAs() const { return fReadingAs; }
    void SetReading(const TControl* control, TReading as = TReading::Number)
    {
        fReading = control;
        fReadingAs = as;
    }

protected:
    TForm() = default;
    ~TForm() override;
    void SetMenu(TMenuItem& menu) { fMenu = &menu; }
    void Register(TControl& control) { fControls.push_back(&control); }

private:
    QString fCaption;
    int fLeft = 0, fTop = 0, fClientWidth = 0, fClientHeight = 0;
    TFont fFont;
    TMenuItem* fMenu = nullptr;
    std::vector<TControl*> fControls;
    std::function<void()> fCloseHandler;
    const TControl* fReading = nullptr;
    TReading fReadingAs = TReading::Number;
    bool fClosed = false;
};
