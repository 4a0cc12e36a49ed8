/*
 * Builds the About box: a drawn picture at the left and a read-only text beside it. AboutText()
 * supplies the text through the translator, and the constructor puts it in the memo after setting
 * the memo's look. The layout gives spare room to the text, and the box is placed last, once its
 * size is known. The picture widget holds its own renderer and draws from it at each paint.
 */
#include "app/About.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSvgRenderer>

#include "qt/Accessible.h"

namespace huefinder {
namespace {

constexpr int ClientWidth = 536;
constexpr int ClientHeight = 391;
constexpr int PictureSize = 80;
constexpr int Margin = 12;

// A picture drawn from its vector form on every paint, so it is sharp at any
// device pixel ratio.
class TSvgPicture : public QWidget {
 public:
  // The renderer is both a member and a child of this widget. As a member it is destroyed before
  // the QObject base deletes its children, and takes itself off their list, so it is not deleted
  // twice.
  TSvgPicture(const QString &resource, QWidget *parent)
      : QWidget(parent), renderer_(resource, this) {
    setFixedSize(PictureSize, PictureSize);
  }

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer_.render(&painter, QRectF(rect()));
  }

 private:
  QSvgRenderer renderer_;
};

}  // namespace

// A free function has no tr() of its own, so the context is written out; it must stay the class's
// full name for the text to be found with the box's other strings.
QString AboutText() {
  return QCoreApplication::translate(
      "huefinder::TAboutBox",
      "Huefinder 1.0\n"
      "\n"
      "Finds the embroidery thread that comes nearest to a colour, and the blends of two "
      "threads that come nearest after it.\n"
      "\n"
      "Type the red, green and blue of a colour, choose a thread of the current floss "
      "range to find an alternative to it, look a thread up by its number or name, or "
      "pick a colour from a picture. Huefinder shows the nearest thread and lists the "
      "hundred nearest blends, best first, with the pairs of threads that make them. "
      "Four floss ranges come with it: DMC Cotton Floss, DMC Monochrome Floss, Anchor "
      "Floss and Madeira Floss; more can be declared in Strandmix.ini.\n"
      "\n"
      "History:\n"
      "Version 1.0, 17 June 2020: the first release, matching typed, chosen and picked "
      "colours, with the thread lookup and the floss range menu.\n"
      "\n"
      "The sheep in the picture is a Jacob, an old breed with a fleece spotted brown and "
      "white, and two, four or even six horns. Spinners sort its colours apart or card "
      "them together for shades from cream to dark brown without any dye: blending, as "
      "this program does with threads.");
}

TAboutBox::TAboutBox(QWidget *owner) : QDialog(owner) {
  setObjectName(QStringLiteral("AboutBox"));
  // CustomizeWindowHint drops the default title bar buttons, so the wanted ones are named here;
  // maximize is left out.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);

  Image1 = new TSvgPicture(QStringLiteral(":/about/sheep.svg"), this);
  Image1->setObjectName(QStringLiteral("Image1"));
  SetAccessibleRole(Image1, QAccessible::Graphic);
  Image1->setAccessibleName(tr("A Jacob sheep, spotted brown and white"));

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setAccessibleName(tr("About Huefinder"));
  Memo1->setReadOnly(true);
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette face = Memo1->palette();
  // The text's background takes the button colour in place of the usual white of an edit field.
  face.setColor(QPalette::Base, face.color(QPalette::Button));
  Memo1->setPalette(face);
  Memo1->setPlainText(AboutText());

  // The text grows with the box; the picture keeps its place at the top left.
  auto *layout = new QHBoxLayout(this);
  layout->setContentsMargins(Margin, Margin, Margin, Margin);
  layout->setSpacing(Margin);
  layout->addWidget(Image1, 0, Qt::AlignTop);
  layout->addWidget(Memo1, 1);

  // At this size the text gets 536 - 3 * 12 - 80 = 420 pixels of width.
  resize(ClientWidth, ClientHeight);
  // Centred on the screen, not on the owner.
  const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  // Uses the size set just above: on a free area of 1920 by 1080 at 0,0 the centres are 959,539
  // and 267,195, so the box goes to 692,344. With no screen it is not moved.
  if (screen) move(screen->availableGeometry().center() - rect().center());
}

}  // namespace huefinder
