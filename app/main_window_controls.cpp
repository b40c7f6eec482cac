// SPDX-FileCopyrightText: 2027 The Queens developers
// SPDX-License-Identifier: MIT
// The window's controls: made, wired to the window's handlers, and placed,
// sized and lettered by WindowLayout at the zoom.
#include "app/main_window.h"

#include <QPushButton>
#include <QShortcut>

#include "app/board_side_spin_box.h"
#include "app/dark_desktop.h"
#include "app/hint_mark.h"
#include "app/link_pictures.h"
#include "app/mode_button.h"
#include "app/next_open_square.h"
#include "app/pace_box.h"
#include "app/picture_link.h"
#include "app/queen_count_spin_box.h"
#include "app/site_picture.h"
#include "app/status_label.h"
#include "app/window_widgets.h"
#include "app/window_zoom.h"
#include "app/zoomed_button_style.h"
#include "view/board_view.h"

namespace L = WindowLayout;
using WindowWidgets::FontPx;
using WindowWidgets::SetCaption;
using WindowWidgets::SetCaptionColor;

namespace {

template <class Button>
Button* MakeButton(QWidget* parent, const char* name, const QString& caption, QRgb color) {
  auto* b = new Button(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(caption);
  b->setAccessibleName(caption);
  SetCaptionColor(b, QColor::fromRgb(color));
  return b;
}

QLabel* MakeLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

}  // namespace

void MainWindow::createControls() {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(tr("queens puzzle"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  resize(WindowZoom::WindowSizeAt(zoom_));
  QPalette pal = WindowPalette(palette(), *style());  // the light ground the captions are designed for
  pal.setColor(QPalette::WindowText, QColor::fromRgb(L::Black));
  setPalette(pal);

  questionLabel_ = MakeLabel(this, "questionLabel");
  titleLabel_ = MakeLabel(this, "titleLabel");
  titleLabel_->setText(tr("Queens"));
  statusLabel_ = new StatusLabel(this);
  statusLabel_->setObjectName(QStringLiteral("statusLabel"));

  // The queen picture is prepared by the board for each screen's pixel ratio.
  boardView_ = new BoardView(game_.board(), QImage(QStringLiteral(":/pictures/queen.png")),
                             QImage(QStringLiteral(":/pictures/queen@2x.png")), this);
  boardView_->setObjectName(QStringLiteral("boardView"));
  connect(boardView_, &BoardView::squarePressed, this, &MainWindow::playSquare);
  boardView_->setReaderDescription([this] { return progressText(); });
  connect(boardView_, &BoardView::readerNotice, statusLabel_, qOverload<const QString&>(&StatusLabel::announce));

  createButtons();

  queenCountSpinBox_ = new QueenCountSpinBox(this);
  queenCountSpinBox_->setObjectName(QStringLiteral("queenCountSpinBox"));
  queenCountSpinBox_->setAccessibleName(tr("Queens"));
  queenCountSpinBox_->setFocusPolicy(Qt::StrongFocus);  // the wheel steps it without focus
  game_.setQueenCount(queenCountSpinBox_->value());
  connect(queenCountSpinBox_, &QSpinBox::valueChanged, this, [this](int count) { game_.setQueenCount(count); });
  connect(queenCountSpinBox_, &QueenCountSpinBox::readerNotice, statusLabel_, qOverload<const QString&>(&StatusLabel::announce));

  boardSideLabel_ = MakeLabel(this, "boardSideLabel");
  boardSideLabel_->setText(tr("Board"));
  boardSideSpinBox_ = new BoardSideSpinBox(this);
  boardSideSpinBox_->setObjectName(QStringLiteral("boardSideSpinBox"));
  boardSideSpinBox_->setAccessibleName(tr("Board"));
  boardSideSpinBox_->setFocusPolicy(Qt::StrongFocus);
  boardSideLabel_->setBuddy(boardSideSpinBox_);
  connect(boardSideSpinBox_, &QSpinBox::valueChanged, this, [this](int side) { chooseBoardSide(side, true); });
  connect(boardSideSpinBox_, &BoardSideSpinBox::readerNotice, statusLabel_, qOverload<const QString&>(&StatusLabel::announce));

  paceLabel_ = MakeLabel(this, "paceLabel");
  paceLabel_->setText(tr("Pace"));
  paceBox_ = new PaceBox(this);
  paceBox_->setObjectName(QStringLiteral("paceBox"));
  paceBox_->setAccessibleName(tr("Pace"));
  const QKeySequence stepKey(Qt::CTRL | Qt::Key_Period);
  const QString stepKeyHint = tr("%1 runs one step").arg(stepKey.toString(QKeySequence::NativeText));
  paceBox_->setToolTip(stepKeyHint);
  paceBox_->setReaderHint(stepKeyHint);
  paceBox_->setFocusPolicy(Qt::StrongFocus);
  paceLabel_->setBuddy(paceBox_);
  connect(paceBox_, &PaceBox::paceChosen, this, &MainWindow::choosePace);
  connect(paceBox_, &PaceBox::readerNotice, statusLabel_, qOverload<const QString&>(&StatusLabel::announce));
  auto* step = new QShortcut(stepKey, this);
  connect(step, &QShortcut::activated, this, &MainWindow::playOneStep);

  createLinks();
  createZoomKeys();
  createPlayerKeys();

  // Left to right along the controls, then the board, then the links.
  const QList<QWidget*> tabOrder = {resetButton_,       goButton_,         solveModeButton_, tryModeButton_,
                                    queenCountSpinBox_, boardSideSpinBox_, paceBox_,         boardView_,
                                    helpLink_,          siteLink_};
  for (qsizetype i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
  resetButton_->setFocus();  // where the focus starts

  auto* help = new QShortcut(QKeySequence::HelpContents, this);
  connect(help, &QShortcut::activated, this, &MainWindow::openHelp);
  // Ctrl+Q also where the desktop names no quit key.
  QKeySequence quitKeys(QKeySequence::Quit);
  if (quitKeys.isEmpty()) quitKeys = QKeySequence(Qt::CTRL | Qt::Key_Q);
  auto* quit = new QShortcut(quitKeys, this);
  connect(quit, &QShortcut::activated, this, &MainWindow::close);
  // Keys for screen reader users: what a sighted player sees at a glance.
  // They tell what is shown: the frame that waits first.
  auto* queens = new QShortcut(QKeySequence(Qt::Key_Q), this);
  connect(queens, &QShortcut::activated, this, [this] {
    showFrame();
    statusLabel_->announce(queensForReaders());
  });
  auto* nextOpen = new QShortcut(QKeySequence(Qt::Key_N), this);
  connect(nextOpen, &QShortcut::activated, this, [this] { GoToNextOpenSquare(*boardView_, *statusLabel_); });
  auto* progress = new QShortcut(QKeySequence(Qt::Key_P), this);
  connect(progress, &QShortcut::activated, this, [this] {
    showFrame();
    statusLabel_->announce(progressForReaders());
  });
}

void MainWindow::createButtons() {
  resetButton_ = MakeButton<QPushButton>(this, "resetButton", tr("reset"), L::Red);
  goButton_ = MakeButton<QPushButton>(this, "goButton", tr("GO"), L::Navy);
  goButton_->setEnabled(game_.isGoEnabled());
  solveModeButton_ = MakeButton<ModeButton>(this, "solveModeButton", tr("solve"), L::Black);
  tryModeButton_ = MakeButton<ModeButton>(this, "tryModeButton", tr("try"), L::Black);
  buttonStyle_ = new ZoomedButtonStyle;  // their frames and focus frames grow with the zoom
  buttonStyle_->setParent(this);
  for (QWidget* b : std::initializer_list<QWidget*>{resetButton_, goButton_, solveModeButton_, tryModeButton_})
    b->setStyle(buttonStyle_);
  // Exactly one mode button is down. Not a QButtonGroup: a group keeps only
  // one of its buttons in the Tab order, and these stand beside GO and reset.
  tryModeButton_->setChecked(isTryMode());  // before the connections: no message yet, both captions black
  solveModeButton_->setChecked(!isTryMode());
  for (ModeButton* b : {tryModeButton_, solveModeButton_}) {
    b->setFocusPolicy(Qt::TabFocus);  // a click leaves the focus where it is
    // Every press is a click: the mouse, Space, Return and a reader's action.
    connect(b, &QToolButton::clicked, this, [this, b] { modeButtonPressed(b); });
  }
  connect(resetButton_, &QPushButton::clicked, this, &MainWindow::reset);
  connect(goButton_, &QPushButton::clicked, this, &MainWindow::go);
}

void MainWindow::createLinks() {
  siteLink_ = new PictureLink(SitePictureWith(QImage(QStringLiteral(":/pictures/site.png")), SitePictureWords()),
                              SitePictureWith(QImage(QStringLiteral(":/pictures/site@2x.png")), SitePictureWords()),
                              tr("visit wbsite"), this);  // the picture's caption, misspelt as designed
  siteLink_->setObjectName(QStringLiteral("siteLink"));
  siteLink_->setDrawing([words = SitePictureWords()](QSize size) { return DrawnSitePicture(size, words); });
  connect(siteLink_, &PictureLink::clicked, this, &MainWindow::openSite);
  // "on line help" as the design spells it.
  helpLink_ = new PictureLink(QStringLiteral(":/pictures/help.png"), tr("on line help"), this);
  helpLink_->setObjectName(QStringLiteral("helpLink"));
  helpLink_->setDrawing(DrawnHelpPicture);
  connect(helpLink_, &PictureLink::clicked, this, &MainWindow::openHelp);
}

void MainWindow::layOut() {
  const qreal zoom = zoom_;
  const auto at = [zoom](const auto& designed) { return L::Zoomed(designed, zoom); };
  setMinimumSize(WindowZoom::WindowSizeAt(WindowZoom::Least));
  setMaximumSize(WindowZoom::WindowSizeAt(WindowZoom::Most));
  setFont(FontPx(L::ZoomedFont(L::TextPixels, zoom), false));  // the labels' and the pace list's
  const QFont buttonFont = FontPx(L::ZoomedFont(L::ButtonPixels, zoom), true);
  buttonStyle_->setZoom(zoom);
  const struct {
    QWidget* control;
    QRect geometry;
  } boxes[] = {
      {resetButton_, L::ResetButton},           {goButton_, L::GoButton},
      {solveModeButton_, L::SolveModeButton},   {tryModeButton_, L::TryModeButton},
      {queenCountSpinBox_, L::QueenCountSpinBox}, {boardSideSpinBox_, L::BoardSideSpinBox},
  };
  for (const auto& box : boxes) {
    box.control->setGeometry(at(box.geometry));
    box.control->setFont(buttonFont);
  }
  const struct {
    QLabel* label;
    QPoint place;
  } labels[] = {
      {questionLabel_, L::QuestionLabelAt}, {titleLabel_, L::TitleLabelAt}, {statusLabel_, L::StatusLabelAt},
      {boardSideLabel_, L::BoardSideLabelAt}, {paceLabel_, L::PaceLabelAt},
  };
  for (const auto& label : labels) {
    label.label->move(at(label.place));
    SetCaption(label.label, label.label->text());  // sized to its caption in the new font
  }
  paceBox_->setGeometry(QRect(QPoint(paceLabel_->geometry().right() + 1 + at(L::PaceBoxGap), at(L::BoardSideSpinBox).top()),
                              at(L::PaceBoxSize)));
  boardView_->setZoom(zoom);
  placeBoard();
  queenCountSpinBox_->setZoom(zoom);
  boardSideSpinBox_->setZoom(zoom);
  paceBox_->setZoom(zoom);
  if (hintMark_ != nullptr) hintMark_->follow();
  siteLink_->move(at(L::SiteLinkAt));
  siteLink_->setZoom(zoom);
  helpLink_->move(at(L::HelpLinkAt));
  helpLink_->setZoom(zoom);
  update();
}
