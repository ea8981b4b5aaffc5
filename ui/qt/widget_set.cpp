// SPDX-License-Identifier: GPL-3.0-or-later
// The peers that tie each kind of control to its Qt widget, the window and its menu bar,
// and the real dialogs.
#include "ui/qt/widget_set.h"

#include "platform/application.h"
#include "platform/runtime.h"
#include "ui/qt/accessible.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QHash>
#include <QHeaderView>
#include <QImageReader>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

QColor ToQColor(TColor color)
{
    if (color == clDefault)
        return QColor();
    return QColor(ColorRed(color), ColorGreen(color), ColorBlue(color));
}

double RelativeLuminance(const QColor& colour)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Readable(const QColor& text, const QColor& background)
{
    if (ContrastRatio(text, background) >= ReadableContrast)
        return text;
    // The same hue, lighter or darker, as near to its own lightness as reads well: at WCAG's
    // enhanced 7:1 where the hue reaches it (a colour changed only just to 4.5:1 reads grey on
    // cream), else at 4.5:1.
    const int hue = text.hslHue(), saturation = text.hslSaturation(), lightness = text.lightness();
    for (const double wanted : {7.0, ReadableContrast}) {
        for (int step = 1; step <= 255; ++step) {
            for (int to : {lightness + step, lightness - step}) {
                if (to < 0 || to > 255)
                    continue;
                const QColor tried = QColor::fromHsl(hue, saturation, to);
                if (ContrastRatio(tried, background) >= wanted)
                    return tried;
            }
        }
    }
    return ContrastRatio(Qt::black, background) >= ContrastRatio(Qt::white, background) ? QColor(Qt::black)
                                                                                        : QColor(Qt::white);
}

namespace {

// The layout at its own size, for what the view never scales (the menus).
const ViewScale NoScale;

QFont ToQFont(const TFont& font, const ViewScale& scale = NoScale)
{
    QFont f;
    if (!font.Name.isEmpty()) {
        // The only named face is a monospaced one: where it is missing, the system's own
        // monospaced face keeps the grid's columns aligned.
        if (QFontDatabase::hasFamily(font.Name))
            f.setFamily(font.Name);
        else
            f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    }
    // The window writes French with a few Greek letters and subscripts, which need no shaping
    // engine: without one, laying out a statement costs a fraction as much.
    f.setStyleStrategy(QFont::PreferNoShaping);
    f.setPixelSize(std::max(1, scale.Of(font.Height)));
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    return f;
}

// Condenses `font` from its full width in steps of 5 % down to 65 %, and at last makes it smaller
// down to three fifths of its size, until `fits` (which measures with `font` as it stands) holds.
template <typename Fits> void Narrow(QFont& font, const Fits& fits)
{
    bool fitted = false;
    for (int stretch = 100; stretch > 60 && !fitted; stretch -= 5) {
        font.setStretch(stretch);
        fitted = fits();
    }
    const int smallest = std::max(6, font.pixelSize() * 3 / 5);
    for (int size = font.pixelSize() - 1; size >= smallest && !fitted; --size) {
        font.setPixelSize(size);
        fitted = fits();
    }
}

// While the user's click or menu command runs, the peers only note what changed and mirror each
// property once, in its final state, when the handler is done: a new question empties, unlocks
// and recolours every slot before it fills and locks most of them again, and empties the
// statement before writing it, and each of those round trips costs the widgets a palette or a
// layout. Before a dialog opens over the window, the noted changes are shown at once.
class BatchedPeer : public ControlPeer {
public:
    ~BatchedPeer() override;
    void PropertyChanged(TProperty property) final;
    // Mirrors one property of the control onto its widget.
    virtual void Mirror(TProperty property) = 0;
    virtual void Rescale() = 0;

private:
    friend class Batch;
    std::uint32_t fPending = 0;
};

class Batch {
public:
    Batch() { ++fDepth; }
    ~Batch()
    {
        if (--fDepth == 0)
            Flush();
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    static bool Active() { return fDepth > 0; }
    static void Note(BatchedPeer& peer, TProperty property)
    {
        if (peer.fPending == 0)
            fPending.push_back(&peer);
        peer.fPending |= 1u << unsigned(property);
    }
    static void Forget(BatchedPeer& peer) { std::erase(fPending, &peer); }
    static void Flush()
    {
        std::vector<BatchedPeer*> pending;
        pending.swap(fPending);
        for (BatchedPeer* peer : pending) {
            const std::uint32_t properties = std::exchange(peer->fPending, 0);
            for (TProperty p : SyncOrder)
                if (properties & (1u << unsigned(p)))
                    peer->Mirror(p);
            // Last, when the widget is shown.
            if (properties & (1u << unsigned(TProperty::Focus)))
                peer->Mirror(TProperty::Focus);
        }
    }
    // The order in which a widget takes the properties of its control.
    static constexpr TProperty SyncOrder[] = {TProperty::Font, TProperty::Bounds, TProperty::Enabled,
        TProperty::TabStop, TProperty::Caption, TProperty::Text, TProperty::ReadOnly, TProperty::Color,
        TProperty::Alignment, TProperty::AccessibleName, TProperty::AccessibleDescription, TProperty::Hint,
        TProperty::Picture, TProperty::Cells, TProperty::Visible};

private:
    static inline int fDepth = 0;
    static inline std::vector<BatchedPeer*> fPending;
};

BatchedPeer::~BatchedPeer()
{
    Batch::Forget(*this);
}

void BatchedPeer::PropertyChanged(TProperty property)
{
    if (Batch::Active())
        Batch::Note(*this, property);
    else
        Mirror(property);
}

template <class Control, class W> class Peer : public BatchedPeer {
public:
    Peer(Control& control, W* widget) : fControl(control), fWidget(widget)
    {
        fWidget->setObjectName(control.Name());
        fDefaultPalette = fWidget->palette();
        control.SetPeer(this);
    }
    ~Peer() override { fControl.SetPeer(nullptr); }

    void SyncAll()
    {
        for (TProperty p : Batch::SyncOrder)
            Mirror(p);
    }
    void SetScale(const ViewScale* scale) { fScale = scale; }
    // Draws the control again at the view's scale.
    void Rescale() override
    {
        Mirror(TProperty::Font);
        Mirror(TProperty::Bounds);
    }

    void Mirror(TProperty property) override
    {
        switch (property) {
        case TProperty::Visible: fWidget->setVisible(fControl.Visible()); break;
        case TProperty::Enabled: fWidget->setEnabled(fControl.Enabled()); break;
        case TProperty::Bounds:
            fWidget->setGeometry(
                fScale->Of(QRect(fControl.Left(), fControl.Top(), fControl.Width(), fControl.Height())));
            break;
        case TProperty::TabStop: fWidget->setFocusPolicy(FocusPolicy()); break;
        case TProperty::AccessibleName: fWidget->setAccessibleName(fControl.AccessibleName()); break;
        case TProperty::AccessibleDescription:
            fWidget->setAccessibleDescription(fControl.AccessibleDescription());
            break;
        case TProperty::Hint: fWidget->setToolTip(fControl.Hint()); break;
        case TProperty::Focus: fWidget->setFocus(Qt::OtherFocusReason); break;
        case TProperty::Font:
            fWidget->setFont(ToQFont(fControl.Font(), *fScale));
            SetTextColours();
            break;
        default: Apply(property); break;
        }
    }

protected:
    virtual void Apply(TProperty) { }
    virtual Qt::FocusPolicy FocusPolicy() const { return fControl.TabStop() ? Qt::StrongFocus : Qt::ClickFocus; }

    void SetBackground(TColor color)
    {
        QPalette palette = fWidget->palette();
        const QColor base = color == clDefault ? fDefaultPalette.color(QPalette::Base) : ToQColor(color);
        if (palette.color(QPalette::Base) != base) {
            palette.setColor(QPalette::Base, base);
            fWidget->setPalette(palette);
        }
        SetTextColours();
    }

    // The text drawn in the control's font colour, else in the theme's, each made readable on
    // the background it is drawn on: a theme's light text on a cream field, or the blue note on
    // a dark window, would not be. Where the colours already read (the light theme), nothing
    // changes. Disabled texts keep the theme's colours.
    void SetTextColours()
    {
        const TColor wanted = fControl.Font().Color;
        QPalette palette = fWidget->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            for (auto [role, behind] :
                {std::pair{QPalette::WindowText, QPalette::Window}, {QPalette::Text, QPalette::Base}}) {
                const QColor own = wanted == clDefault ? fDefaultPalette.color(group, role) : ToQColor(wanted);
                palette.setColor(group, role, Readable(own, palette.color(group, behind)));
            }
        }
        if (palette != fWidget->palette())
            fWidget->setPalette(palette);
    }

    Control& fControl;
    W* fWidget;
    QPalette fDefaultPalette;
    const ViewScale* fScale = &NoScale;
};

class LabelPeer : public Peer<TLabel, QLabel> {
public:
    using Peer::Peer;
    // Never focused: a QLabel that may take the focus lays out and paints its caption through a
    // whole text document, and a click on it would take the focus from the field being typed.
    Qt::FocusPolicy FocusPolicy() const override { return Qt::NoFocus; }
    void Mirror(TProperty property) override
    {
        Peer::Mirror(property);
        if (property == TProperty::Bounds || property == TProperty::Font || property == TProperty::Caption)
            FitText();
    }

private:
    // Room kept between a caption and its field, and inside the window's right edge.
    static constexpr int CaptionGap = 4;
    static constexpr int EdgeGap = 2;

    // A label sizes itself to its text from its top left corner. Where the user's font is wider
    // than the one the window was designed with, the text is condensed, and at last made smaller,
    // rather than let it run under the field beside it or out of the window.
    void FitText()
    {
        // Each font tried is one more face looked up: the others only where the full width is too
        // wide, and nothing again for the same text, font and room.
        const int room = Room();
        const QString text = fControl.Caption();
        // (The widget's own text decides its size hint, and may still be the one before.)
        if (fFitted && fFittedFont == fControl.Font() && fFittedRoom == room && fFittedText == text
            && fFittedShown == fWidget->text() && fFittedScale == fScale->factor) {
            fWidget->setFont(fFittedQFont);
            fWidget->adjustSize();
            return;
        }
        fFitted = true;
        fFittedScale = fScale->factor;
        fFittedFont = fControl.Font();
        fFittedRoom = room;
        fFittedText = text;
        fFittedShown = fWidget->text();

        QFont font = ToQFont(fControl.Font(), *fScale);
        const auto fits = [&] {
            if (QFontMetrics(font).horizontalAdvance(text) > room)
                return false;
            fWidget->setFont(font);
            return fWidget->sizeHint().width() <= room;
        };
        Narrow(font, fits);
        fWidget->setFont(font);
        fWidget->adjustSize();
        fFittedQFont = font;
    }

    bool fFitted = false;
    QFont fFittedQFont;
    TFont fFittedFont;
    int fFittedRoom = 0;
    double fFittedScale = 1;
    QString fFittedText, fFittedShown;

    // The width the text may take: the layout's room, up to the field it names and the window's edge.
    int Room() const
    {
        const ViewScale& scale = *fScale;
        const int left = scale.Of(fControl.Left());
        int room = scale.Of(fControl.Left() + fControl.Width()) - left;
        if (scale.client.width() > 0)
            room = std::min(room, scale.Of(scale.client.width()) - left - EdgeGap);
        const TEdit* field = fControl.Describes();
        if (field && field->CaptionLabel() == &fControl && field->Left() > fControl.Left())
            room = std::min(room, scale.Of(field->Left()) - left - CaptionGap);
        return room;
    }

protected:
    void Apply(TProperty property) override
    {
        if (property == TProperty::Caption)
            fWidget->setText(fControl.Caption());
    }
};

// An edit field that can show a mark at its left: a black cross in a white disc, which reads in
// any colour and in greyscale. The text keeps clear of it.
class MarkedLineEdit : public QLineEdit {
public:
    // A value takes a few characters; a field holds at most this many. Qt keeps a step of its undo
    // list per character typed, pasted or erased, and the list never gives its room back: a paste
    // of 12 000 characters, erased, held 1 MiB per field for the rest of the session.
    static constexpr int MaxLength = 1000;
    explicit MarkedLineEdit(QWidget* parent) : QLineEdit(parent) { setMaxLength(MaxLength); }
    void SetMarked(bool marked)
    {
        if (marked == fMarked)
            return;
        fMarked = marked;
        Reserve();
        update();
    }

protected:
    // The numeric keypad's decimal key types the regional separator, which the grading reads,
    // whatever the keyboard layout gives (a point under the French one), as spreadsheets do.
    void keyPressEvent(QKeyEvent* event) override
    {
        const QChar separator = DefaultFormatSettings.DecimalSeparator;
        const bool decimalKey
            = (event->modifiers() & Qt::KeypadModifier) && (event->text() == u"." || event->text() == u",");
        if (decimalKey && !isReadOnly() && event->text() != separator) {
            QKeyEvent typed(event->type(), event->key(), event->modifiers(), QString(separator), event->isAutoRepeat(),
                ushort(event->count()));
            QLineEdit::keyPressEvent(&typed);
            event->setAccepted(typed.isAccepted());
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent* event) override
    {
        QLineEdit::paintEvent(event);
        // In a theme whose fields are the window's own colour (high contrast, black on black) a
        // field to fill gets an outline in the text's colour: the style's frame, a shade of that
        // colour, would not show it.
        const QPalette theme = QApplication::palette(this);
        if (hasFrame() && ContrastRatio(theme.color(QPalette::Base), theme.color(QPalette::Window)) < 1.1) {
            QPainter outline(this);
            outline.setPen(palette().color(QPalette::WindowText));
            outline.drawRect(rect().adjusted(0, 0, -1, -1));
        }
        if (!fMarked)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF disc = QRectF(MarkRect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        painter.drawEllipse(disc);
        const qreal inset = disc.width() * 0.3;
        const QRectF cross = disc.adjusted(inset, inset, -inset, -inset);
        painter.setPen(QPen(Qt::black, std::max(1.5, disc.width() / 7), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(cross.topLeft(), cross.bottomRight());
        painter.drawLine(cross.topRight(), cross.bottomLeft());
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QLineEdit::resizeEvent(event);
        Reserve();
    }

private:
    // Where the mark is drawn, in the field's own coordinates: a disc half the field's height.
    QRect MarkRect() const
    {
        const int size = std::max(7, height() * 11 / 20);
        return QRect(4, (height() - size) / 2, size, size);
    }
    void Reserve() { setTextMargins(fMarked ? MarkRect().right() + 1 : 0, 0, 0, 0); }
    bool fMarked = false;
};

class EditPeer : public Peer<TEdit, QLineEdit> {
public:
    EditPeer(TEdit& control, MarkedLineEdit* widget) : Peer(control, widget), fMarked(widget)
    {
        // Whatever put the text there (typing, pasting, assistive technology), the program reads
        // it; the program's own writes are already its text. A locked field keeps its value.
        QObject::connect(widget, &QLineEdit::textChanged, widget, [&control, widget](const QString& text) {
            if (text == control.Text())
                return;
            if (control.ReadOnly())
                widget->setText(control.Text());
            else
                control.UserTyped(text);
        });
    }

protected:
    void Apply(TProperty property) override
    {
        switch (property) {
        case TProperty::Text:
            if (fWidget->text() != fControl.Text())
                fWidget->setText(fControl.Text());
            break;
        case TProperty::ReadOnly:
            fWidget->setReadOnly(fControl.ReadOnly());
            // A given value is printed on its plaque, without the frame of a field to fill in:
            // told apart by its shape, not only by its colour (cream is 1.03:1 from white).
            fWidget->setFrame(!fControl.ReadOnly());
            break;
        case TProperty::Color:
            SetBackground(fControl.Color());
            fMarked->SetMarked(fControl.Color() == clRed);
            break;
        case TProperty::Alignment:
            fWidget->setAlignment(fControl.Alignment() == TAlignment::RightJustify ? Qt::AlignRight | Qt::AlignVCenter
                    : fControl.Alignment() == TAlignment::Center                   ? Qt::AlignCenter
                                                                                   : Qt::AlignLeft | Qt::AlignVCenter);
            break;
        default: break;
        }
    }

private:
    MarkedLineEdit* fMarked;
};

class MemoPeer : public Peer<TMemo, QPlainTextEdit> {
public:
    MemoPeer(TMemo& control, QPlainTextEdit* widget) : Peer(control, widget)
    {
        // Read-only, its texts put in by the program: nothing to undo, no history of every
        // statement shown. A statement that even a condensed, smaller font leaves longer than the
        // box scrolls to its end.
        widget->setUndoRedoEnabled(false);
        widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    void Mirror(TProperty property) override
    {
        Peer::Mirror(property);
        if (property == TProperty::Bounds || property == TProperty::Font || property == TProperty::Text)
            FitText();
    }

private:
    // The whole text in the box, where a font taller or wider than the one the window was designed
    // with (or the form drawn smaller) would leave its last line cut at the box's edge: the text is
    // condensed, and at last made smaller, as the captions are.
    void FitText()
    {
        const QString text = fControl.Text();
        const QFont natural = ToQFont(fControl.Font(), *fScale);
        QFont font = natural;
        if (!Fits(text, natural))
            Narrow(font, [&] { return Fits(text, font); });
        if (fWidget->font() != font)
            fWidget->setFont(font);
        // The box keeps the scroll bar it showed for a longer text, and lays the new one out
        // beside it; taken away, the bar comes back only where the text needs it.
        if (QScrollBar* bar = fWidget->verticalScrollBar(); bar->isVisible()) {
            fWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            fWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        }
    }
    // Whether `text` in `font` takes no more lines than the box shows, without a scroll bar.
    bool Fits(const QString& text, const QFont& font) const
    {
        const QTextDocument* document = fWidget->document();
        const qreal margin = document->documentMargin();
        const QRect room = fWidget->contentsRect();
        const qreal width = room.width() - 2 * margin;
        qreal height = 0;
        for (const QString& paragraph : text.split(u'\n')) {
            QTextLayout layout(paragraph, font);
            layout.setTextOption(document->defaultTextOption());
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                height += line.height();
            }
            layout.endLayout();
        }
        // As the box counts: its margins above and below the text, and a pixel.
        return height <= room.height() - 2 * margin - 1;
    }

protected:
    void Apply(TProperty property) override
    {
        switch (property) {
        case TProperty::Text:
            // Raw: toPlainText gives the statements' no-break spaces as plain ones.
            if (fWidget->document()->toRawText() != fControl.Text())
                fWidget->setPlainText(fControl.Text());
            break;
        case TProperty::ReadOnly: fWidget->setReadOnly(fControl.ReadOnly()); break;
        case TProperty::Color: SetBackground(fControl.Color()); break;
        default: break;
        }
    }
};

// The double-size twin of a picture file, named by Qt's convention: "fluides1.jpg" has
// "fluides1@2x.jpg" beside it. Empty for a name without an extension.
QString TwinName(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot <= 0 || dot < fileName.lastIndexOf(u'/'))
        return QString();
    return fileName.left(dot) + u"@2x"_s + fileName.mid(dot);
}

// The twin of a picture of `size`, ready for a screen with two device pixels per pixel, or a null
// pixmap. The twin only makes the picture sharper; the picture itself is what the window promises,
// so a twin that is missing, unreadable or not exactly twice the size is passed over in silence.
QPixmap ReadTwin(const QString& fileName, QSize size)
{
    const QString name = TwinName(fileName);
    const QFileInfo info(name);
    const QByteArray format = PictureFormat(name);
    // Only a plain file: a pipe or a device could keep the read waiting or never end.
    if (format.isEmpty() || !info.isFile())
        return QPixmap();
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QPixmap();
    QImageReader reader(&file, format);
    reader.setDecideFormatFromContent(false);
    // The size is read from the header: a twin of any other size is never decoded.
    if (reader.size() != size * 2)
        return QPixmap();
    QImage image;
    if (!reader.read(&image) || image.size() != size * 2)
        return QPixmap();
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(2);
    return pixmap;
}

// Tells its owner when the widget it watches moves to a screen of another device pixel ratio.
class ScreenWatch : public QObject {
public:
    ScreenWatch(QWidget* widget, std::function<void()> moved) : QObject(widget), fMoved(std::move(moved))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ScreenChangeInternal
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
            || event->type() == QEvent::DevicePixelRatioChange
#endif
        )
            fMoved();
        return false;
    }

private:
    std::function<void()> fMoved;
};

class ImagePeer : public Peer<TImage, QLabel> {
public:
    ImagePeer(TImage& control, QLabel* widget) : Peer(control, widget)
    {
        fWatch = new ScreenWatch(widget, [this] {
            if (fRatio != fWidget->devicePixelRatioF())
                Show();
        });
    }
    ~ImagePeer() override { delete fWatch.data(); }
    Qt::FocusPolicy FocusPolicy() const override { return Qt::NoFocus; }

protected:
    void Apply(TProperty property) override
    {
        if (property != TProperty::Picture)
            return;
        fWidget->setAlignment(fControl.Center() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
        Show();
    }

private:
    // On a screen with more device pixels than pixels the picture's twin is shown where there is
    // one, at a device pixel ratio of 2, so that it takes the same room as the picture.
    void Show()
    {
        fRatio = fWidget->devicePixelRatioF();
        const QImage& picture = fControl.Picture();
        if (picture.isNull()) {
            fWidget->clear();
            return;
        }
        QPixmap pixmap;
        if (fRatio > 1)
            pixmap = ReadTwin(fControl.FileName(), picture.size());
        if (pixmap.isNull())
            pixmap = QPixmap::fromImage(picture);
        fWidget->setPixmap(pixmap);
    }

    QPointer<ScreenWatch> fWatch;
    qreal fRatio = 1;
};

class ButtonPeer : public Peer<TButton, QPushButton> {
public:
    ButtonPeer(TButton& control, QPushButton* widget) : Peer(control, widget)
    {
        widget->setAutoDefault(true);  // Enter clicks the focused button, as Space does
        QObject::connect(widget, &QPushButton::clicked, widget, [&control] {
            Batch batch;
            control.Click();
        });
    }

protected:
    void Apply(TProperty property) override
    {
        if (property == TProperty::Caption)
            fWidget->setText(fControl.Caption());
    }
};

class ShapePeer : public Peer<TShape, QFrame> {
public:
    ShapePeer(TShape& control, QFrame* widget) : Peer(control, widget)
    {
        widget->setStyleSheet(u"QFrame { background: white; border: 1px solid black; }"_s);
    }
};

class GridPeer : public Peer<TStringGrid, QTableWidget> {
public:
    GridPeer(TStringGrid& control, QTableWidget* widget) : Peer(control, widget)
    {
        widget->horizontalHeader()->hide();
        widget->verticalHeader()->hide();
        widget->setEditTriggers(QAbstractItemView::NoEditTriggers);
        widget->setSelectionMode(QAbstractItemView::NoSelection);
        widget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The rows take the heights they are given: the headers' own least height follows the
        // font (17 pixels and more with some faces), and a row held above its share pushes the
        // last one out of the grid.
        widget->verticalHeader()->setMinimumSectionSize(1);
        widget->horizontalHeader()->setMinimumSectionSize(1);
    }

    void Mirror(TProperty property) override
    {
        Peer::Mirror(property);
        if (property == TProperty::Bounds)
            SizeLines();
        if (property == TProperty::Bounds || property == TProperty::Font || property == TProperty::Cells)
            FitFont();
    }

private:
    // Columns and rows at the view's scale, each edge scaled; where the grid is drawn smaller,
    // the last ones are cut to the room its frame leaves.
    void SizeLines()
    {
        const int frame = 2 * fWidget->frameWidth();
        int left = 0, top = 0;
        for (int c = 0; c < fControl.ColCount(); ++c) {
            const int from = fScale->Of(left);
            left += fControl.ColWidth(c);
            fWidget->setColumnWidth(c, Cut(fScale->Of(left), fWidget->width() - frame) - from);
        }
        for (int r = 0; r < fControl.RowCount(); ++r) {
            const int from = fScale->Of(top);
            top += fControl.RowHeight(r);
            fWidget->setRowHeight(r, Cut(fScale->Of(top), fWidget->height() - frame) - from);
        }
    }
    int Cut(int edge, int room) const { return fScale->factor == 1.0 ? edge : std::min(edge, room); }

    // Every text whole in its cell: where the face is wider than the one the grid was designed
    // with, it is condensed, and where wider or taller, at last made smaller.
    void FitFont()
    {
        // Until the widget has the control's columns and rows, there is nothing to measure.
        if (fControl.ColCount() == 0 || fWidget->columnCount() != fControl.ColCount()
            || fWidget->rowCount() != fControl.RowCount())
            return;
        // A cell's text room: its column without the grid line and the style's margins.
        const int margin = (fWidget->showGrid() ? 1 : 0)
            + 2 * (fWidget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, fWidget) + 1);
        // Looking the named face up and measuring texts are slow, and the score is written after
        // every answer: the face is looked up once per font and scale, each text measured once.
        if (fFittedFrom.pixelSize() != fScale->Of(fControl.Font().Height) || fFittedFor != fControl.Font()) {
            fFittedFrom = ToQFont(fFittedFor = fControl.Font(), *fScale);
            fAdvances.clear();
        }
        QFont font = fFittedFrom;
        int lowest = fWidget->rowHeight(0);
        for (int r = 1; r < fControl.RowCount(); ++r)
            lowest = std::min(lowest, fWidget->rowHeight(r));
        const auto fits = [&] {
            if (QFontMetrics(font).height() > lowest - (fWidget->showGrid() ? 1 : 0))
                return false;
            QHash<QString, qreal>& advances = fAdvances[quint32(font.stretch()) << 16 | quint32(font.pixelSize())];
            std::optional<QFontMetricsF> metrics;
            for (int r = 0; r < fControl.RowCount(); ++r) {
                for (int c = 0; c < fControl.ColCount(); ++c) {
                    const QString& text = fControl.Cell(c, r);
                    auto known = advances.constFind(text);
                    if (known == advances.constEnd()) {
                        if (!metrics)
                            metrics.emplace(font);
                        known = advances.insert(text, metrics->horizontalAdvance(text));
                    }
                    if (*known > fWidget->columnWidth(c) - margin)
                        return false;
                }
            }
            return true;
        };
        Narrow(font, fits);
        if (fWidget->font() != font)
            fWidget->setFont(font);
        // The box keeps the scroll bar it showed for a longer text, and lays the new one out
        // beside it; taken away, the bar comes back only where the text needs it.
        if (QScrollBar* bar = fWidget->verticalScrollBar(); bar->isVisible()) {
            fWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            fWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        }
    }
    TFont fFittedFor;
    QFont fFittedFrom;
    QHash<quint32, QHash<QString, qreal>> fAdvances;  // by stretch and pixel size, then text

public:
protected:
    void Apply(TProperty property) override
    {
        if (property != TProperty::Cells)
            return;
        if (fWidget->columnCount() != fControl.ColCount() || fWidget->rowCount() != fControl.RowCount()) {
            fWidget->setColumnCount(fControl.ColCount());
            fWidget->setRowCount(fControl.RowCount());
            SizeLines();  // new columns and rows come at the headers' default size
        }
        for (int r = 0; r < fControl.RowCount(); ++r) {
            for (int c = 0; c < fControl.ColCount(); ++c) {
                QTableWidgetItem* item = fWidget->item(r, c);
                if (!item) {
                    item = new QTableWidgetItem;
                    item->setFlags(Qt::ItemIsEnabled);
                    if (c < fControl.FixedCols())
                        item->setBackground(fWidget->palette().button());
                    fWidget->setItem(r, c, item);
                }
                if (item->text() != fControl.Cell(c, r))
                    item->setText(fControl.Cell(c, r));
            }
        }
    }
};

class MenuPeer : public ControlPeer {
public:
    MenuPeer(TMenuItem& item, QAction* action) : fItem(item), fAction(action)
    {
        item.SetPeer(this);
        action->setObjectName(item.Name());
        // The handlers set the check marks themselves: undo Qt's own toggling after each click.
        QObject::connect(action, &QAction::triggered, action, [this] {
            Batch batch;
            fItem.Click();
            PropertyChanged(TProperty::Checked);
        });
        PropertyChanged(TProperty::Checked);
        PropertyChanged(TProperty::Enabled);
    }
    ~MenuPeer() override { fItem.SetPeer(nullptr); }
    void PropertyChanged(TProperty property) override
    {
        if (property == TProperty::Checked && fAction->isCheckable())
            fAction->setChecked(fItem.Checked());
        if (property == TProperty::Enabled)
            fAction->setEnabled(fItem.Enabled());
    }

private:
    TMenuItem& fItem;
    QAction* fAction;
};

template <class P, class W, class C>
void Attach(std::vector<std::unique_ptr<ControlPeer>>& peers, C& control, QWidget* parent, const ViewScale& scale)
{
    auto peer = std::make_unique<P>(control, new W(parent));
    peer->SetScale(&scale);
    peer->SyncAll();
    peers.push_back(std::move(peer));
}

// Draws a picture smaller with the rest of the form, where the view is scaled down; the label
// keeps its picture as loaded.
class ScaledPicture : public QObject {
public:
    ScaledPicture(QLabel* label, const ViewScale& scale) : QObject(label), fScale(scale)
    {
        label->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* label = static_cast<QLabel*>(watched);
        if (event->type() != QEvent::Paint || fScale.factor == 1.0 || label->pixmap().isNull())
            return false;
        const QPixmap pixmap = label->pixmap();
        QRectF target(QPointF(0, 0), pixmap.deviceIndependentSize() * fScale.factor);
        if (label->alignment() & Qt::AlignHCenter)
            target.moveCenter(QRectF(label->rect()).center());
        QPainter painter(label);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(target, pixmap, QRectF(pixmap.rect()));
        return true;
    }

private:
    const ViewScale& fScale;
};

// Fits the window again when it is first shown (its frame is known then) and when it moves to
// another screen or its screen's free area changes.
class ScreenWatcher : public QObject {
public:
    ScreenWatcher(QWidget* window, std::function<void()> fit) : QObject(window), fWindow(window), fFit(std::move(fit))
    {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Show || fShown)
            return false;
        fShown = true;
        if (QWindow* handle = fWindow->windowHandle()) {
            QObject::connect(handle, &QWindow::screenChanged, this, [this](QScreen* screen) {
                Follow(screen);
                fFit();
            });
            Follow(handle->screen());
        }
        fFit();
        return false;
    }

private:
    void Follow(QScreen* screen)
    {
        QObject::disconnect(fFreeArea);
        if (screen)
            fFreeArea = QObject::connect(screen, &QScreen::availableGeometryChanged, this, [this] { fFit(); });
    }
    QWidget* fWindow;
    std::function<void()> fFit;
    QMetaObject::Connection fFreeArea;
    bool fShown = false;
};

// Tells its owner when the window it watches is resized (by the learner, dragging its edge).
class SizeWatcher : public QObject {
public:
    SizeWatcher(QWidget* window, std::function<void()> resized) : QObject(window), fResized(std::move(resized))
    {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            fResized();
        return false;
    }

private:
    std::function<void()> fResized;
};

// The caption of a menu or menu item with its mnemonic marked for Qt.
QString MenuText(const TMenuItem& item)
{
    QString text = item.Caption();
    text.replace(u'&', u"&&"_s);
    const qsizetype at = item.Mnemonic().isNull() ? -1 : text.indexOf(item.Mnemonic());
    if (at >= 0)
        text.insert(at, u'&');
    return text;
}

// Room a window manager's title bar and borders usually take, until the real frame is known.
constexpr QMargins FrameAllowance(8, 32, 8, 8);
// The form is not drawn smaller than where its body text would fall below this many device pixels,
// nor below this factor, however many device pixels a pixel has: under it, the form scrolls.
constexpr double SmallestTextPixels = 11;
constexpr double SmallestFactor = 0.4;

}  // namespace

WidgetSet::WidgetSet(TForm& form) : fForm(form), fWindow(std::make_unique<QMainWindow>())
{
    InstallAccessibleInterfaces();
    QMainWindow* window = fWindow.get();
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(form.Caption());
    window->setFont(ToQFont(form.Font()));

    // No layout: every control keeps its pixel position when the window is resized.
    fScale.client = QSize(form.ClientWidth(), form.ClientHeight());
    auto* client = new QWidget(window);
    client->setObjectName(u"client"_s);
    client->resize(fScale.client);
    fClient = client;
    window->setCentralWidget(client);

    for (TControl* control : form.Controls()) {
        if (auto* edit = dynamic_cast<TEdit*>(control))
            Attach<EditPeer, MarkedLineEdit>(fPeers, *edit, client, fScale);
        else if (auto* label = dynamic_cast<TLabel*>(control))
            Attach<LabelPeer, QLabel>(fPeers, *label, client, fScale);
        else if (auto* memo = dynamic_cast<TMemo*>(control))
            Attach<MemoPeer, QPlainTextEdit>(fPeers, *memo, client, fScale);
        else if (auto* image = dynamic_cast<TImage*>(control)) {
            Attach<ImagePeer, QLabel>(fPeers, *image, client, fScale);
            new ScaledPicture(static_cast<QLabel*>(Widget(*image)), fScale);
        } else if (auto* button = dynamic_cast<TButton*>(control))
            Attach<ButtonPeer, QPushButton>(fPeers, *button, client, fScale);
        else if (auto* grid = dynamic_cast<TStringGrid*>(control))
            Attach<GridPeer, QTableWidget>(fPeers, *grid, client, fScale);
        else if (auto* shape = dynamic_cast<TShape*>(control))
            Attach<ShapePeer, QFrame>(fPeers, *shape, client, fScale);
    }
    // Widgets are stacked in creation order, so the picture lies above the frame behind it.

    std::vector<TControl*> tabbed;
    // A widget that never takes the focus has no place in the order (Qt ignores it there).
    for (TControl* control : form.Controls())
        if (control->TabOrder() >= 0 && Widget(*control)->focusPolicy() != Qt::NoFocus)
            tabbed.push_back(control);
    std::stable_sort(tabbed.begin(), tabbed.end(),
        [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (std::size_t i = 1; i < tabbed.size(); ++i)
        QWidget::setTabOrder(Widget(*tabbed[i - 1]), Widget(*tabbed[i]));

    if (TMenuItem* menu = form.Menu()) {
        for (TMenuItem* top : menu->Items())
            BuildMenu(*top, window->menuBar()->addMenu(MenuText(*top)));
    }

    // Enter in an edit field clicks the default button. Each click is followed by what the
    // widget set does after an event; its own connections come after the peers'.
    QPushButton* defaultButton = nullptr;
    for (TControl* control : form.Controls()) {
        if (auto* button = dynamic_cast<TButton*>(control)) {
            auto* widget = qobject_cast<QPushButton*>(Widget(*button));
            QObject::connect(widget, &QPushButton::clicked, widget, [this] { AfterEvent(); });
            if (button->Default())
                defaultButton = widget;
        }
    }
    if (defaultButton) {
        for (TControl* control : form.Controls())
            if (auto* edit = dynamic_cast<TEdit*>(control))
                QObject::connect(qobject_cast<QLineEdit*>(Widget(*edit)), &QLineEdit::returnPressed, defaultButton,
                    [defaultButton] { defaultButton->click(); });
    }
    // Where the form scrolls, the field the keyboard reaches comes into view.
    QObject::connect(qApp, &QApplication::focusChanged, window, [this](QWidget*, QWidget* now) {
        if (fScrollArea && now && fClient->isAncestorOf(now))
            fScrollArea->ensureWidgetVisible(now);
    });

    form.SetCloseHandler([window] { window->close(); });

    window->move(form.Left(), form.Top());
    window->resize(form.ClientWidth(), form.ClientHeight() + window->menuBar()->sizeHint().height());
    FitToScreen();
    new ScreenWatcher(window, [this] { FitToScreen(); });
    new SizeWatcher(window, [this] { FollowWindowSize(); });
}

WidgetSet::~WidgetSet()
{
    fForm.SetCloseHandler(nullptr);
    fPeers.clear();
}

void WidgetSet::BuildMenu(TMenuItem& item, QMenu* into)
{
    into->setObjectName(item.Name());
    into->setFont(fWindow->font());  // a popup is a window of its own and inherits nothing
    for (TMenuItem* child : item.Items()) {
        if (!child->Items().empty()) {
            BuildMenu(*child, into->addMenu(MenuText(*child)));
            continue;
        }
        QAction* action = into->addAction(MenuText(*child));
        action->setCheckable(child->RadioItem() || child->Checked());
        if (!child->ShortCut().isEmpty())
            action->setShortcut(QKeySequence(child->ShortCut(), QKeySequence::PortableText));
        if (!child->Hint().isEmpty()) {
            SetActionDescription(action, child->Hint());
            into->setToolTipsVisible(true);
        }
        fPeers.push_back(std::make_unique<MenuPeer>(*child, action));
        QObject::connect(action, &QAction::triggered, action, [this] { AfterEvent(); });
    }
}

void WidgetSet::AfterEvent()
{
    // An answer that could not be read: the learner corrects it where it is.
    if (const TControl* reading = fForm.Reading()) {
        fForm.SetReading(nullptr);
        if (QWidget* widget = Widget(*reading))
            widget->setFocus(Qt::OtherFocusReason);
    }
}

void WidgetSet::FitToScreen()
{
    QMainWindow* window = fWindow.get();
    fFitting = true;
    const auto fitted = qScopeGuard([this] { fFitting = false; });
    QScreen* screen = window->isVisible() ? window->screen() : QGuiApplication::screenAt(window->pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    const QMargins frame
        = window->isVisible() && window->windowHandle() ? window->windowHandle()->frameMargins() : FrameAllowance;
    const int menu = window->menuBar()->sizeHint().height();
    // A panel docked beside or below the form takes its room from the form's.
    QSize docked(0, 0);
    for (const QDockWidget* dock : window->findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        if (dock->isHidden() || dock->isFloating())
            continue;
        const int separator = window->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, window);
        const Qt::DockWidgetArea area = window->dockWidgetArea(const_cast<QDockWidget*>(dock));
        if (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea)
            docked.rwidth() += dock->minimumWidth() + separator;
        else
            docked.rheight() += dock->minimumHeight() + separator;
    }
    const QSize room(free.width() - frame.left() - frame.right() - docked.width(),
        free.height() - frame.top() - frame.bottom() - menu - docked.height());
    const QSize layout = fScale.client;
    double factor = std::min({1.0, double(room.width()) / layout.width(), double(room.height()) / layout.height()});
    factor = std::floor(factor * 100) / 100;
    const double smallest
        = std::clamp(SmallestTextPixels / (fForm.Font().Height * screen->devicePixelRatio()), SmallestFactor, 1.0);
    const bool scroll = factor < smallest;
    Rescale(scroll ? smallest : factor);
    fScrollsToFit = scroll;
    UseScrollArea(scroll);

    QSize content(fScale.Of(layout.width()), fScale.Of(layout.height()));
    if (scroll) {
        const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, fScrollArea);
        content = (content + QSize(bar, bar)).boundedTo(room);
    }
    window->resize(content.width() + docked.width(), content.height() + menu + docked.height());

    // Placed where the layout says, or as near as the screen allows.
    const QSize outer(window->width() + frame.left() + frame.right(), window->height() + frame.top() + frame.bottom());
    QPoint place = window->isVisible() ? window->pos() : QPoint(fForm.Left(), fForm.Top());
    if (!free.contains(QRect(place, outer))) {
        place.setX(std::clamp(place.x(), free.left(), std::max(free.left(), free.x() + free.width() - outer.width())));
        place.setY(std::clamp(place.y(), free.top(), std::max(free.top(), free.y() + free.height() - outer.height())));
    }
    window->move(place);
}

void WidgetSet::FollowWindowSize()
{
    if (fFitting)
        return;
    QMainWindow* window = fWindow.get();
    const QSize room(window->width(), window->height() - window->menuBar()->height());
    const QSize form(fScale.Of(fScale.client.width()), fScale.Of(fScale.client.height()));
    const bool smaller = room.width() < form.width() || room.height() < form.height();
    UseScrollArea(fScrollsToFit || smaller);
}

void WidgetSet::Rescale(double factor)
{
    if (factor == fScale.factor)
        return;
    Batch::Flush();
    fScale.factor = factor;
    fClient->resize(fScale.Of(fScale.client.width()), fScale.Of(fScale.client.height()));
    for (const auto& peer : fPeers)
        if (auto* batched = dynamic_cast<BatchedPeer*>(peer.get()))
            batched->Rescale();
    fClient->update();
}

void WidgetSet::UseScrollArea(bool scroll)
{
    if (scroll == (fScrollArea != nullptr))
        return;
    QMainWindow* window = fWindow.get();
    if (scroll) {
        window->takeCentralWidget();
        fScrollArea = new QScrollArea(window);
        fScrollArea->setObjectName(u"scroller"_s);
        fScrollArea->setFrameShape(QFrame::NoFrame);
        fScrollArea->setFocusPolicy(Qt::NoFocus);  // the view follows the focus; it is no stop of its own
        // The form at its size, which the window's own layout gave to the room it had.
        fClient->resize(fScale.Of(fScale.client.width()), fScale.Of(fScale.client.height()));
        fScrollArea->setWidget(fClient);
        window->setCentralWidget(fScrollArea);
    } else {
        fScrollArea->takeWidget();
        fClient->setParent(window);
        window->setCentralWidget(fClient);
        fScrollArea = nullptr;
    }
    fClient->show();
}

QWidget* WidgetSet::Widget(const TControl& control) const
{
    return fClient->findChild<QWidget*>(control.Name(), Qt::FindDirectChildrenOnly);
}

QAction* WidgetSet::Action(const TMenuItem& item) const
{
    return fWindow->findChild<QAction*>(item.Name());
}

namespace {

// The report's text, with its message cut (and "…" added) where the whole would make the box
// taller than the screen: the box wraps its text at about half the screen's width, at most
// 500 pixels, and grows downwards without limit. The lines after the message's blank line,
// which say what happens next, are always kept.
QString FittedReport(const QString& text, const QFont& font, const QRect& screen)
{
    const qsizetype split = text.lastIndexOf(u"\n\n"_s);
    const QString message = split < 0 ? text : text.left(split);
    const QString rest = split < 0 ? QString() : text.mid(split);

    const QFontMetrics metrics(font);
    // Narrower than the box wraps, so that the count of lines errs on the safe side.
    const int width = std::max(100, std::min(screen.width() / 2, 500) - 120);
    const int restLines = int(rest.count(u'\n')) + 1;
    const int maxLines = std::clamp((screen.height() - 160) / std::max(1, metrics.lineSpacing()) - restLines, 1, 20);

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    int lines = 0;
    for (qsizetype start = 0; start <= message.size();) {
        qsizetype end = message.indexOf(u'\n', start);
        if (end < 0)
            end = message.size();
        QTextLayout layout(message.mid(start, end - start), font);
        layout.setTextOption(option);
        layout.beginLayout();
        qsizetype cut = -1;
        for (QTextLine line = layout.createLine(); line.isValid() && cut < 0; line = layout.createLine()) {
            line.setLineWidth(width);
            if (++lines >= maxLines)
                cut = start + line.textStart() + line.textLength();
        }
        layout.endLayout();
        if (cut >= 0) {
            if (cut >= message.size())
                return text;
            QString kept = message.left(cut);
            while (!kept.isEmpty() && kept.back().isSpace())
                kept.chop(1);
            return kept + u"…"_s + rest;
        }
        start = end + 1;
    }
    return text;
}

// The error report. It takes its final size only once shown, after it was placed over its
// parent: it is then moved, where it must be, to lie whole on its screen.
class ReportBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        const QRect screen = this->screen()->availableGeometry();
        const QRect frame = frameGeometry();
        const int x = std::max(screen.left(), std::min(frame.left(), screen.right() + 1 - frame.width()));
        const int y = std::max(screen.top(), std::min(frame.top(), screen.bottom() + 1 - frame.height()));
        if (x != frame.left() || y != frame.top())
            move(pos() + QPoint(x - frame.left(), y - frame.top()));
    }
};

}  // namespace

void InstallDialogs(QWidget* parent)
{
    Application.OnErrorReport = [parent](const TErrorReport& report) {
        Batch::Flush();
        // Only OK: the report informs, and nothing in it ends the program or loses the score.
        const bool typed = report.kind == TErrorReport::Kind::TypedValue;
        ReportBox box(
            typed ? QMessageBox::Warning : QMessageBox::Critical, report.title, QString(), QMessageBox::Ok, parent);
        box.setTextFormat(Qt::PlainText);
        const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
        box.setText(screen ? FittedReport(report.text, box.font(), screen->availableGeometry()) : report.text);
        box.setEscapeButton(QMessageBox::Ok);
        box.exec();
    };
    Application.OnInputQuery = [parent](const QString& title, const QString& prompt, QString& value) {
        Batch::Flush();
        bool ok = false;
        const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, value, &ok);
        if (ok)
            value = text;
        return ok;
    };
    Application.OnInformation = [parent](const QString& title, const QString& text) {
        Batch::Flush();
        QString shown = text;
        shown.replace(u"\r\n"_s, u"\n"_s);
        QMessageBox::information(parent, title, shown);
    };
    Application.OnConfirm = [parent](const QString& title, const QString& text, const QString& accept) {
        Batch::Flush();
        QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
        box.setTextFormat(Qt::PlainText);
        QPushButton* yes = box.addButton(accept, QMessageBox::AcceptRole);
        // Enter, Escape and the close box keep things as they are.
        QPushButton* no = box.addButton(Tr("Dialogs", "Annuler"), QMessageBox::RejectRole);
        box.setDefaultButton(no);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes;
    };
}
