// The peers that tie each kind of control to its Qt widget, the window and its menu bar,
// and the real dialogs.
#include "ui/qt/widget_set.h"

#include "platform/application.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QImageReader>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>

QColor ToQColor(TColor color)
{
    if (color == clDefault)
        return QColor();
    return QColor(ColorRed(color), ColorGreen(color), ColorBlue(color));
}

namespace {

QFont ToQFont(const TFont& font)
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
    f.setPixelSize(font.Height);
    f.setBold(font.Bold);
    f.setItalic(font.Italic);
    f.setUnderline(font.Underline);
    return f;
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
        }
    }
    // The order in which a widget takes the properties of its control.
    static constexpr TProperty SyncOrder[]
        = {TProperty::Font, TProperty::Bounds, TProperty::Enabled, TProperty::TabStop, TProperty::Caption,
            TProperty::Text, TProperty::ReadOnly, TProperty::Color, TProperty::Alignment, TProperty::AccessibleName,
            TProperty::Picture, TProperty::Cells, TProperty::Hint, TProperty::Visible};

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

    void Mirror(TProperty property) override
    {
        switch (property) {
        case TProperty::Visible: fWidget->setVisible(fControl.Visible()); break;
        case TProperty::Enabled: fWidget->setEnabled(fControl.Enabled()); break;
        case TProperty::Bounds:
            fWidget->setGeometry(fControl.Left(), fControl.Top(), fControl.Width(), fControl.Height());
            break;
        case TProperty::TabStop: fWidget->setFocusPolicy(FocusPolicy()); break;
        case TProperty::Hint: fWidget->setToolTip(fControl.Hint()); break;
        case TProperty::Font: {
            const TFont& font = fControl.Font();
            fWidget->setFont(ToQFont(font));
            if (font.Color != clDefault) {
                QPalette palette = fWidget->palette();
                palette.setColor(QPalette::WindowText, ToQColor(font.Color));
                palette.setColor(QPalette::Text, ToQColor(font.Color));
                fWidget->setPalette(palette);
            }
            break;
        }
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
        if (palette.color(QPalette::Base) == base)
            return;
        palette.setColor(QPalette::Base, base);
        fWidget->setPalette(palette);
    }

    Control& fControl;
    W* fWidget;
    QPalette fDefaultPalette;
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
    // A label sizes itself to its text from its top left corner. Where the user's font is wider
    // than the one the window was designed with, the text is condensed rather than let it run
    // under the field beside it.
    void FitText()
    {
        QFont font = ToQFont(fControl.Font());
        const int room = fControl.Width();
        const QString text = fControl.Caption();
        for (int stretch = 100; stretch > 60; stretch -= 5) {
            font.setStretch(stretch);
            if (QFontMetrics(font).horizontalAdvance(text) <= room)
                break;
        }
        fWidget->setFont(font);
        fWidget->adjustSize();
    }

protected:
    void Apply(TProperty property) override
    {
        if (property == TProperty::Caption)
            fWidget->setText(fControl.Caption());
    }
};

class EditPeer : public Peer<TEdit, QLineEdit> {
public:
    EditPeer(TEdit& control, QLineEdit* widget) : Peer(control, widget)
    {
        QObject::connect(
            widget, &QLineEdit::textEdited, widget, [&control](const QString& text) { control.UserTyped(text); });
    }

protected:
    void Apply(TProperty property) override
    {
        switch (property) {
        case TProperty::Text:
            if (fWidget->text() != fControl.Text())
                fWidget->setText(fControl.Text());
            break;
        case TProperty::ReadOnly: fWidget->setReadOnly(fControl.ReadOnly()); break;
        case TProperty::Color: SetBackground(fControl.Color()); break;
        case TProperty::Alignment:
            fWidget->setAlignment(fControl.Alignment() == TAlignment::RightJustify ? Qt::AlignRight | Qt::AlignVCenter
                    : fControl.Alignment() == TAlignment::Center                   ? Qt::AlignCenter
                                                                                   : Qt::AlignLeft | Qt::AlignVCenter);
            break;
        case TProperty::AccessibleName: fWidget->setAccessibleName(fControl.AccessibleName()); break;
        default: break;
        }
    }
};

class MemoPeer : public Peer<TMemo, QPlainTextEdit> {
public:
    MemoPeer(TMemo& control, QPlainTextEdit* widget) : Peer(control, widget)
    {
        widget->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        widget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

protected:
    void Apply(TProperty property) override
    {
        switch (property) {
        case TProperty::Text: ShowText(); break;
        case TProperty::ReadOnly: fWidget->setReadOnly(fControl.ReadOnly()); break;
        case TProperty::Color: SetBackground(fControl.Color()); break;
        default: break;
        }
    }

private:
    // Into the document itself: QPlainTextEdit::setPlainText also puts the cursor back at the
    // start and lays the whole text out once more to keep that cursor in view. A text put in
    // place of another is laid out more slowly than one put into an empty document.
    void ShowText()
    {
        const QString& text = fControl.Text();
        QTextDocument* document = fWidget->document();
        if (document->toPlainText() == text)
            return;
        if (!document->isEmpty())
            document->clear();
        document->setPlainText(text);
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
    const QString suffix = info.suffix().toLower();
    QByteArray format;
    if (suffix == u"jpg"_s || suffix == u"jpeg"_s)
        format = "jpeg";
    else if (suffix == u"png"_s)
        format = "png";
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
    }

    void Mirror(TProperty property) override
    {
        Peer::Mirror(property);
        if (property == TProperty::Bounds) {
            for (int c = 0; c < fControl.ColCount(); ++c)
                fWidget->setColumnWidth(c, fControl.ColWidth(c));
            for (int r = 0; r < fControl.RowCount(); ++r)
                fWidget->setRowHeight(r, fControl.RowHeight(r));
        }
    }

protected:
    void Apply(TProperty property) override
    {
        if (property != TProperty::Cells)
            return;
        if (fWidget->columnCount() != fControl.ColCount() || fWidget->rowCount() != fControl.RowCount()) {
            fWidget->setColumnCount(fControl.ColCount());
            fWidget->setRowCount(fControl.RowCount());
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
    }
    ~MenuPeer() override { fItem.SetPeer(nullptr); }
    void PropertyChanged(TProperty property) override
    {
        if (property == TProperty::Checked && fAction->isCheckable())
            fAction->setChecked(fItem.Checked());
    }

private:
    TMenuItem& fItem;
    QAction* fAction;
};

template <class P, class W, class C>
void Attach(std::vector<std::unique_ptr<ControlPeer>>& peers, C& control, QWidget* parent)
{
    auto peer = std::make_unique<P>(control, new W(parent));
    peer->SyncAll();
    peers.push_back(std::move(peer));
}

}  // namespace

WidgetSet::WidgetSet(TForm& form) : fForm(form), fWindow(std::make_unique<QMainWindow>())
{
    QMainWindow* window = fWindow.get();
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window->setWindowTitle(form.Caption());
    window->setFont(ToQFont(form.Font()));

    // No layout: every control keeps its pixel position when the window is resized.
    auto* client = new QWidget(window);
    client->setObjectName(u"client"_s);
    window->setCentralWidget(client);

    for (TControl* control : form.Controls()) {
        if (auto* edit = dynamic_cast<TEdit*>(control))
            Attach<EditPeer, QLineEdit>(fPeers, *edit, client);
        else if (auto* label = dynamic_cast<TLabel*>(control))
            Attach<LabelPeer, QLabel>(fPeers, *label, client);
        else if (auto* memo = dynamic_cast<TMemo*>(control))
            Attach<MemoPeer, QPlainTextEdit>(fPeers, *memo, client);
        else if (auto* image = dynamic_cast<TImage*>(control))
            Attach<ImagePeer, QLabel>(fPeers, *image, client);
        else if (auto* button = dynamic_cast<TButton*>(control))
            Attach<ButtonPeer, QPushButton>(fPeers, *button, client);
        else if (auto* grid = dynamic_cast<TStringGrid*>(control))
            Attach<GridPeer, QTableWidget>(fPeers, *grid, client);
        else if (auto* shape = dynamic_cast<TShape*>(control))
            Attach<ShapePeer, QFrame>(fPeers, *shape, client);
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
            BuildMenu(*top, window->menuBar()->addMenu(top->Caption()));
    }

    form.SetCloseHandler([window] { window->close(); });

    window->move(form.Left(), form.Top());
    window->resize(form.ClientWidth(), form.ClientHeight() + window->menuBar()->sizeHint().height());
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
    const auto& children = item.Items();
    const bool marks = std::any_of(children.begin(), children.end(), [](TMenuItem* c) { return c->Checked(); });
    for (TMenuItem* child : children) {
        if (!child->Items().empty()) {
            BuildMenu(*child, into->addMenu(child->Caption()));
            continue;
        }
        QAction* action = into->addAction(child->Caption());
        action->setCheckable(marks);
        fPeers.push_back(std::make_unique<MenuPeer>(*child, action));
    }
}

QWidget* WidgetSet::Widget(const TControl& control) const
{
    return fWindow->centralWidget()->findChild<QWidget*>(control.Name(), Qt::FindDirectChildrenOnly);
}

QAction* WidgetSet::Action(const TMenuItem& item) const
{
    return fWindow->findChild<QAction*>(item.Name());
}

namespace {

// The report's text, with its message cut (and "…" added) where the whole would make the box
// taller than the screen: the box wraps its text at about half the screen's width, at most
// 500 pixels, and grows downwards without limit. The lines after the message's blank line,
// which explain the buttons, are always kept.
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
    Application.OnErrorReport = [parent](const QString& text) {
        Batch::Flush();
        ReportBox box(QMessageBox::Critical, u"Error"_s, QString(), QMessageBox::Ok | QMessageBox::Abort, parent);
        box.setTextFormat(Qt::PlainText);
        const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
        box.setText(screen ? FittedReport(text, box.font(), screen->availableGeometry()) : text);
        // Escape and the title bar's close box take the harmless choice: only a click on Abort
        // ends the program.
        box.setEscapeButton(QMessageBox::Ok);
        box.exec();
        return box.clickedButton() == box.button(QMessageBox::Abort) ? TReportChoice::Abort : TReportChoice::Ok;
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
}
