// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation's panel, where it stands, its buttons, and the mark of the fields whose value
// follows from wrong earlier answers.
#include "ui/qt/explanation.h"

#include "platform/application.h"
#include "ui/diagnosis.h"
#include "ui/main_window.h"
#include "ui/qt/widget_set.h"

#include <QAction>
#include <QDockWidget>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

QString Esc(const QString& text)
{
    return text.toHtmlEscaped();
}

// Where a window's frame is not known yet: room for a title bar and borders.
constexpr QMargins FrameAllowance(8, 32, 8, 8);
// The text of the form is never drawn smaller than this, in device pixels (as the widget set does).
constexpr double SmallestTextPixels = 11;
// The panel's narrowest and widest, in pixels.
constexpr int NarrowestDock = 280, WidestPanel = 560;

bool Escape(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
}

// The panel's own window, beside the main one; closed by Escape, which its text passes on.
class ExplanationWindow : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (Escape(event))
            hide();
        else
            QWidget::keyPressEvent(event);
    }
};

// The panel docked into the main window; closed by Escape too.
class ExplanationDock : public QDockWidget {
public:
    using QDockWidget::QDockWidget;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (Escape(event))
            close();
        else
            QDockWidget::keyPressEvent(event);
    }
};

// Over a wrong field whose value follows from wrong earlier answers: an arrow pointing upstream
// in a white disc, where the field shows the cross of a wrong one, at its place and size.
class UpstreamMark : public QWidget {
public:
    explicit UpstreamMark(QLineEdit* field) : QWidget(field)
    {
        setObjectName(u"upstreamMark"_s);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        field->installEventFilter(this);
        Follow();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            Follow();
        return false;
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF disc = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        painter.drawEllipse(disc);
        const qreal w = disc.width();
        const QPointF top(disc.center().x(), disc.top() + w * 0.2), bottom(disc.center().x(), disc.bottom() - w * 0.2);
        painter.setPen(QPen(Qt::black, std::max(1.5, w / 7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(top, bottom);
        QPainterPath head;
        head.moveTo(top + QPointF(-w * 0.25, w * 0.25));
        head.lineTo(top);
        head.lineTo(top + QPointF(w * 0.25, w * 0.25));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(head);
    }

private:
    // The place of the field's own mark: a disc half the field's height, at its left.
    void Follow()
    {
        const QWidget* field = parentWidget();
        const int size = std::max(7, field->height() * 11 / 20);
        setGeometry(4, (field->height() - size) / 2, size, size);
    }
};

QString Markup(const TExplanation& e)
{
    const TExplanationTexts& t = ExplanationTexts();
    QString m = u"<p>"_s + Esc(e.code) + u"</p>"_s;
    if (!e.graded)
        return m + u"<p>"_s + Esc(t.notGraded) + u"</p>"_s;
    m += u"<h3>"_s + Esc(t.answersHeading) + u"</h3>"_s;
    bool allRight = true;
    for (const TExplanation::Answer& a : e.answers)
        allRight = allRight && !a.wrong && a.expected.isEmpty();
    if (allRight)
        m += u"<p>"_s + Esc(t.allRight) + u"</p>"_s;
    const auto withUnit
        = [](const QString& value, const QString& unit) { return unit.isEmpty() ? value : value + u'\u00a0' + unit; };
    //: Between a field's caption or state and what follows it.
    const QString colon = Tr("Explanation", "\u00a0: ");
    for (const TExplanation::Answer& a : e.answers) {
        m += u"<p><b>"_s + Esc(a.caption) + u"</b>"_s + Esc(colon);
        if (a.typed.trimmed().isEmpty())
            m += u"<i>"_s + Esc(t.noAnswer) + u"</i>"_s;
        else
            m += Esc(withUnit(a.typed.trimmed(), a.unit));
        // The state in words, never by colour alone.
        m += u" — "_s + (a.wrong || !a.expected.isEmpty() ? u"<b>"_s + Esc(a.state) + u"</b>"_s : Esc(a.state));
        if (!a.expected.isEmpty())
            m += Esc(colon) + Esc(withUnit(a.expected, a.unit));
        // An empty field has nothing to recognise: "pas de réponse" says it all.
        if (a.wrong && !a.message.isEmpty())
            m += u"<br>"_s + Esc(a.message);
        else if (a.wrong && !a.typed.trimmed().isEmpty())
            m += u"<br><i>"_s + Esc(t.notRecognised) + u"</i>"_s;
        m += u"</p>"_s;
    }
    if (!e.lastTry.isEmpty())
        m += u"<p>"_s + Esc(e.lastTry) + u"</p>"_s;
    if (e.canRetry)
        m += u"<p><i>"_s + Esc(t.retryHint) + u"</i></p>"_s;
    m += u"<h3>"_s + Esc(t.solutionHeading) + u"</h3>"_s;
    if (!e.solutionShown)
        return m + u"<p><i>"_s + Esc(t.solutionHidden) + u"</i></p>"_s;
    for (const QString& line : e.solution)
        m += u"<p>"_s + Esc(line) + u"</p>"_s;
    return m;
}

}  // namespace

ExplanationPanel::ExplanationPanel(TfRivulon2& form, WidgetSet& widgets)
    : fForm(form), fWidgets(widgets), fAction(widgets.Action(form.mHelpExplain))
{
    fForm.ShowExplanation = [this] { Show(); };
    fForm.ExplanationChanged = [this] { Update(); };
    Update();
}

ExplanationPanel::~ExplanationPanel()
{
    fForm.ShowExplanation = nullptr;
    fForm.ExplanationChanged = nullptr;
    for (const QPointer<QWidget>& mark : fMarks)
        delete mark.data();
    delete fWindow.data();
    delete fDock.data();
}

QWidget* ExplanationPanel::Window() const
{
    if (fDock && fContent && fContent->parentWidget() == fDock.data())
        return fDock;
    return fWindow;
}

bool ExplanationPanel::Docked() const
{
    return Window() && Window() == fDock.data();
}

void ExplanationPanel::Build()
{
    QMainWindow* main = fWidgets.Window();
    const TExplanationTexts& t = ExplanationTexts();

    fContent = new QWidget;
    fContent->setObjectName(u"explanationContent"_s);
    fContent->setFont(main->font());
    fText = new QTextBrowser(fContent);
    fText->setObjectName(u"explanationText"_s);
    fText->setAccessibleName(t.title);
    fText->setOpenLinks(false);
    fRetry = new QPushButton(t.retry, fContent);
    fRetry->setObjectName(u"explanationRetry"_s);
    fSolution = new QPushButton(t.showSolution, fContent);
    fSolution->setObjectName(u"explanationSolution"_s);
    // The buttons under the text, or beside it where the panel is wide and low.
    auto* buttons = new QBoxLayout(QBoxLayout::LeftToRight);
    buttons->setObjectName(u"explanationButtons"_s);
    buttons->addWidget(fRetry);
    buttons->addWidget(fSolution);
    buttons->addStretch();
    auto* layout = new QBoxLayout(QBoxLayout::TopToBottom, fContent);
    layout->setObjectName(u"explanationLayout"_s);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(fText);
    layout->addLayout(buttons);
    // Headings no larger than the text, paragraphs close: the panel may be low.
    fText->document()->setDefaultStyleSheet(u"h3 { font-size: medium; margin-top: 6px; margin-bottom: 2px; } "
                                            u"p { margin-top: 2px; margin-bottom: 2px; }"_s);
    // "Réessayer" is the menu's item, through the same guard and after-event as every click.
    QObject::connect(fRetry, &QPushButton::clicked, fRetry, [this] { fWidgets.Action(fForm.mHelpRetry)->trigger(); });
    QObject::connect(
        fSolution, &QPushButton::clicked, fSolution, [this] { Application.Dispatch([this] { fForm.AskSolution(); }); });

    // Its own window: a tool window of the main one, which stays above it and closes with it.
    fWindow = new ExplanationWindow(main, Qt::Tool);
    fWindow->setObjectName(u"explanation"_s);
    fWindow->setWindowTitle(t.title);
    fWindow->setFont(main->font());
    auto* windowLayout = new QVBoxLayout(fWindow);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    // The menu's key works in the panel's own window too.
    auto* retryKey = new QShortcut(QKeySequence(u"Ctrl+R"_s), fWindow);
    QObject::connect(retryKey, &QShortcut::activated, fRetry, [this] {
        if (fRetry->isEnabled())
            fRetry->click();
    });

    // Docked into the main window where no room is beside it: the form is drawn smaller meanwhile.
    fDock = new ExplanationDock(t.title, main);
    fDock->setObjectName(u"explanationDock"_s);
    fDock->setFeatures(QDockWidget::DockWidgetClosable);
    fDock->hide();
    QObject::connect(fDock, &QDockWidget::visibilityChanged, main, [this](bool) { fWidgets.FitToScreen(); });
}

void ExplanationPanel::Place()
{
    QMainWindow* main = fWidgets.Window();
    QScreen* screen = main->screen();
    const QRect free = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    const QRect frame = main->frameGeometry();
    const QMargins margins
        = main->isVisible() && main->windowHandle() ? main->windowHandle()->frameMargins() : FrameAllowance;
    const int outerWidth = margins.left() + margins.right(), outerHeight = margins.top() + margins.bottom();
    const QFontMetrics metrics(main->font());
    const int narrowest = std::max(320, metrics.averageCharWidth() * 40);
    const int lowest = std::max(240, metrics.lineSpacing() * 12);

    // Beside the main window (right, then left), else below it, wholly on the screen with its
    // title bar, and never over the main window.
    QRect place;
    const int right = free.x() + free.width() - (frame.x() + frame.width());
    const int left = frame.x() - free.x();
    const int underneath = free.y() + free.height() - (frame.y() + frame.height());
    const int height = std::min(frame.height(), free.height()) - outerHeight;
    if (right - outerWidth >= narrowest && height >= lowest) {
        const int width = std::min(WidestPanel, right - outerWidth);
        place = QRect(frame.x() + frame.width() + margins.left(), frame.y() + margins.top(), width, height);
    } else if (left - outerWidth >= narrowest && height >= lowest) {
        const int width = std::min(WidestPanel, left - outerWidth);
        place = QRect(frame.x() - margins.right() - width, frame.y() + margins.top(), width, height);
    } else if (underneath - outerHeight >= lowest) {
        place = QRect(frame.x() + margins.left(), frame.y() + frame.height() + margins.top(),
            std::min(frame.width() - outerWidth, 2 * WidestPanel), std::min(2 * lowest, underneath - outerHeight));
    }
    if (place.isValid()) {
        place.moveTop(std::max(place.top(), free.top() + margins.top()));
        static_cast<QBoxLayout*>(fContent->layout())->setDirection(QBoxLayout::TopToBottom);
        fContent->findChild<QBoxLayout*>(u"explanationButtons"_s)->setDirection(QBoxLayout::LeftToRight);
        fDock->hide();
        fContent->setParent(fWindow);
        fWindow->layout()->addWidget(fContent);
        fContent->show();
        fWindow->setGeometry(place);
        return;
    }

    // Docked: beside the form or below it, whichever leaves the form drawn larger; the panel then
    // takes what the form does not need at that size.
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    const double smallest = std::clamp(SmallestTextPixels / (fForm.Font().Height * ratio), 0.5, 1.0);
    const int separator = main->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, main);
    const int menu = main->menuBar()->sizeHint().height();
    const double formWidth = fForm.ClientWidth(), formHeight = fForm.ClientHeight();
    const int roomWidth = free.width() - outerWidth - separator - 2;
    // A window manager may push a window whose frame touches the screen's foot: some slack.
    const int roomHeight = free.height() - outerHeight - menu - separator - 40;
    const int narrowDock = std::max(NarrowestDock, metrics.averageCharWidth() * 34);
    const int lowDock = metrics.lineSpacing() * 8;
    const double besideScale = std::min({1.0, (roomWidth - narrowDock) / formWidth, roomHeight / formHeight});
    const double belowScale = std::min({1.0, roomWidth / formWidth, (roomHeight - lowDock) / formHeight});
    // The form is drawn at hundredths, rounded down; the panel keeps the pixels left over.
    const auto needed
        = [](double size, double scale) { return int(std::ceil(size * (std::floor(scale * 100) / 100))); };
    fWindow->hide();
    fContent->setParent(fDock);
    fDock->setWidget(fContent);
    fDock->setMinimumSize(0, 0);
    fDock->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    auto* layout = static_cast<QBoxLayout*>(fContent->layout());
    auto* buttons = fContent->findChild<QBoxLayout*>(u"explanationButtons"_s);
    const bool below = !(besideScale > belowScale);
    layout->setDirection(below ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    buttons->setDirection(below ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    if (!below) {
        const double scale = std::max(besideScale, smallest);
        main->addDockWidget(Qt::RightDockWidgetArea, fDock);
        fDock->setFixedWidth(std::clamp(roomWidth - needed(formWidth, scale), narrowDock, WidestPanel));
    } else {
        const double scale = std::max(belowScale, smallest);
        main->addDockWidget(Qt::BottomDockWidgetArea, fDock);
        fDock->setFixedHeight(std::clamp(roomHeight - needed(formHeight, scale), lowDock, 2 * lowest));
    }
    fContent->show();
}

void ExplanationPanel::Show()
{
    if (!fContent)
        Build();
    Update();
    QWidget* shown = Window();
    if (!shown || !shown->isVisible()) {
        Place();
        shown = Window();
    }
    shown->show();
    QFont font = fWidgets.Window()->font();
    if (Docked()) {
        fWidgets.FitToScreen();
        // Its text at the size of the form's, drawn smaller meanwhile, but never below readable.
        const double ratio = shown->screen() ? shown->screen()->devicePixelRatio() : 1.0;
        const int pixels = QFontInfo(font).pixelSize();
        font.setPixelSize(std::max(qRound(pixels * fWidgets.Scale()), int(std::ceil(SmallestTextPixels / ratio))));
    }
    fContent->setFont(font);
    fDock->setFont(font);
    shown->raise();
    shown->activateWindow();
    fText->setFocus();
}

void ExplanationPanel::Update()
{
    MarkFields();
    if (!fContent)
        return;
    const TExplanation e = fForm.Explanation();
    fText->setHtml(Markup(e));
    fRetry->setEnabled(e.graded && e.canRetry);
    fSolution->setEnabled(e.graded && !e.solutionShown);
}

void ExplanationPanel::MarkFields()
{
    fMarks.resize(SlotCount + 1);
    const TDiagnosis& diagnosis = fForm.Diagnosis();
    for (int k = 1; k <= SlotCount; ++k) {
        const TSlotDiagnosis& slot = diagnosis[std::size_t(k)];
        const bool upstream = fForm.Graded() && slot.wrong && slot.carried && !slot.revealed;
        QPointer<QWidget>& mark = fMarks[std::size_t(k)];
        if (upstream && !mark)
            if (auto* field = qobject_cast<QLineEdit*>(fWidgets.Widget(*fForm.SlotControls(k).edit)))
                mark = new UpstreamMark(field);
        if (mark)
            mark->setVisible(upstream);
    }
}

QString ExplanationPanel::Text() const
{
    // As written, the non-breaking spaces kept; a paragraph a line.
    return fText
        ? fText->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n')
        : QString();
}
