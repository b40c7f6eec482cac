// The window's layout, start-up, and the handlers of try mode.
#include "app/main_window.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>

#include "app/help_page.h"
#include "app/messages.h"
#include "app/picture_link.h"
#include "app/up_down.h"
#include "core/hand_play.h"
#include "view/board_frame.h"
#include "view/board_view.h"

namespace {

const QColor kSilver = QColor::fromRgb(192, 192, 192);
const QColor kNavy = QColor::fromRgb(0, 0, 128);
const QColor kRed = QColor::fromRgb(255, 0, 0);

QFont ArialPx(int pixels, bool bold) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// Caption colour of an enabled button; a disabled one keeps the style's grey.
void SetCaptionColor(QWidget* w, const QColor& color) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Active, QPalette::ButtonText, color);
  pal.setColor(QPalette::Inactive, QPalette::ButtonText, color);
  w->setPalette(pal);
}

// A label sized to its caption; an empty caption keeps one blank line.
void SetCaption(QLabel* label, const QString& text) {
  label->setText(text);
  const QFontMetrics fm(label->font());
  label->resize(text.isEmpty() ? 0 : label->sizeHint().width(), fm.height());
}

template <class Button>
Button* MakeButton(QWidget* parent, const char* name, const char* caption, QRect geometry, const QColor& color) {
  auto* b = new Button(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(QString::fromLatin1(caption));
  b->setAccessibleName(b->text());
  b->setGeometry(geometry);
  b->setFont(ArialPx(19, true));
  SetCaptionColor(b, color);
  return b;
}

QLabel* MakeLabel(QWidget* parent, const char* name, QPoint at) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->move(at);
  return label;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
  CreateControls();
  FormCreate();
}

void MainWindow::CreateControls() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("queens puzzle"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(524, 660);
  setFont(ArialPx(16, false));
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);

  Label1 = MakeLabel(this, "Label1", {24, 16});
  Label3 = MakeLabel(this, "Label3", {384, 88});
  SetCaption(Label3, QStringLiteral("Queens"));
  msglabel = MakeLabel(this, "msglabel", {24, 624});

  // The queen picture is prepared by the board for each screen's pixel ratio.
  PaintBox1 = new BoardView(puzzle_, QImage(QStringLiteral(":/pictures/queen.png")),
                            QImage(QStringLiteral(":/pictures/queen@2x.png")), this);
  PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
  PaintBox1->move(BoardOrigin);
  connect(PaintBox1, &BoardView::mouseDown, this, &MainWindow::PaintBox1MouseDown);

  clearBtn = MakeButton<QPushButton>(this, "clearBtn", "reset", {24, 80, 75, 33}, kRed);
  GoBtn = MakeButton<QPushButton>(this, "GoBtn", "GO", {120, 80, 75, 33}, kNavy);
  GoBtn->setEnabled(false);
  solveBtn = MakeButton<QToolButton>(this, "solveBtn", "solve", {216, 80, 65, 33}, Qt::black);
  tryBtn = MakeButton<QToolButton>(this, "tryBtn", "try", {280, 80, 73, 33}, Qt::black);
  auto* modes = new QButtonGroup(this);  // exactly one mode button is down
  for (QToolButton* b : {tryBtn, solveBtn}) {
    b->setCheckable(true);
    b->setFocusPolicy(Qt::NoFocus);
    modes->addButton(b);
    connect(b, &QToolButton::clicked, this, &MainWindow::tryBtnClick);
  }
  tryBtn->setChecked(true);
  connect(clearBtn, &QPushButton::clicked, this, &MainWindow::clearBtnClick);
  connect(GoBtn, &QPushButton::clicked, this, &MainWindow::GoBtnClick);
  setTabOrder(GoBtn, clearBtn);

  StaticText1 = MakeLabel(this, "StaticText1", {448, 80});
  StaticText1->setFixedSize(41, 30);
  StaticText1->setAlignment(Qt::AlignCenter);
  StaticText1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  StaticText1->setFont(ArialPx(19, true));
  UpDown1 = new UpDown(1, 8, StaticText1, this);
  UpDown1->setObjectName(QStringLiteral("UpDown1"));
  UpDown1->setGeometry(489, 80, 16, 30);
  UpDown1->setAccessibleName(QStringLiteral("Queens"));

  siteImage = new PictureLink(QStringLiteral(":/pictures/site.png"), QStringLiteral("visit wbsite"), this);
  siteImage->setObjectName(QStringLiteral("siteImage"));
  siteImage->move(432, 8);
  connect(siteImage, &PictureLink::clicked, this, &MainWindow::siteImageClick);
  helpImage = new PictureLink(QStringLiteral(":/pictures/help.png"), QStringLiteral("on line help"), this);
  helpImage->setObjectName(QStringLiteral("helpImage"));
  helpImage->move(432, 32);
  connect(helpImage, &PictureLink::clicked, this, &MainWindow::helpImageClick);
}

void MainWindow::FormCreate() {
  interruptRequested_ = false;
  busy_ = false;
  tryMode_ = true;
  SetCaption(Label1, QString::fromLatin1(messageTable[0]));
  ShowMsg(3);
  puzzle_.SetPainter(PaintBox1);
  puzzle_.ClearBoard(static_cast<uint8_t>(UpDown1->position()));
  PaintBox1->PaintBoard();
}

void MainWindow::ShowMsg(int k) { SetCaption(msglabel, QString::fromLatin1(messageTable[k - 1])); }

void MainWindow::ResetPuzzle() {
  puzzle_.ClearBoard(static_cast<uint8_t>(UpDown1->position()));
  PaintBox1->PaintBoard();
  ShowMsg(7);
  interruptRequested_ = false;
  busy_ = false;
}

void MainWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawBoardFrame(painter, PaintBox1->geometry());
}

void MainWindow::PaintBox1MouseDown(Qt::MouseButton, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
                                    bool doubleClick, int x, int y) {
  const bool plainLeftPress = buttons == Qt::LeftButton && !doubleClick &&
                              (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
  if (!tryMode_ || !plainLeftPress) return;
  const int col = x / BoardCanvas::SquareSize + 1;
  const int row = y / BoardCanvas::SquareSize + 1;
  if (PlayByHand(puzzle_, static_cast<uint8_t>(col), static_cast<uint8_t>(row)) == HandPlay::Refused) {
    ShowMsg(6);
    return;
  }
  ShowMsg(puzzle_.BoardCovered() ? 8 : 7);
}

void MainWindow::tryBtnClick() {
  tryMode_ = tryBtn->isChecked();
  GoBtn->setEnabled(!tryMode_);
  ShowMsg(tryMode_ ? 4 : 5);
  SetCaptionColor(tryBtn, tryMode_ ? QColor(Qt::black) : kSilver);
  SetCaptionColor(solveBtn, tryMode_ ? kSilver : QColor(Qt::black));
}

void MainWindow::clearBtnClick() {
  if (busy_) {
    interruptRequested_ = true;  // the search loop acts on it after its slice
    return;
  }
  ResetPuzzle();
}

void MainWindow::helpImageClick() { QDesktopServices::openUrl(HelpPageUrl()); }

void MainWindow::siteImageClick() { QDesktopServices::openUrl(QUrl(QStringLiteral(QUEENS_SITE_URL "/math"))); }

void MainWindow::closeEvent(QCloseEvent* event) {
  if (busy_) {
    // Stop the search after its current slice; GoBtnClick closes the window then.
    closeRequested_ = true;
    event->ignore();
    return;
  }
  event->accept();
}
