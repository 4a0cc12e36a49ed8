// What a screen reader is told, asked through Qt's accessibility as the
// AT-SPI bridge asks it: a thread's swatch reads "DMC 310 Black, red 0 green 0
// blue 0", a blend row "Blend of 310 and 321, error 5", a result value with
// its caption, the picture view with its zoom; every control of the window
// has a name. (accessibility_e2e.sh walks the same over AT-SPI.)
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QRegularExpression>

#include "GuiTestSupport.h"
#include "qt/Accessible.h"

using namespace guitest;
using huefinder::TThreadPickerForm;

namespace {

// Asks Qt for the object's interface and returns its name, or another text such as the description
// when asked. Qt owns the interface, so nothing is deleted here. An object without one yields
// "(nothing)", so a comparison fails with a readable text instead of going through a null pointer.
QString Spoken(QObject *object, QAccessible::Text text = QAccessible::Name) {
  QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
  return face ? face->text(text) : QStringLiteral("(nothing)");
}

// NoRole stands for an object that has no interface, and so differs from the role a test expects.
QAccessible::Role RoleOf(QObject *object) {
  QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
  return face ? face->role() : QAccessible::NoRole;
}

}  // namespace

// Qt Test runs each private slot as a test of its own. The first calls the text functions
// directly; the others each build a window on the "search" fixture, so the zoom or tool set in one
// window is not carried along in the object.
class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void spokenTextsOfColoursThreadsAndBlends() {
    huefinder::DMCColourData black;
    black.Number = "310";
    black.Name = "Black";
    // No colour was set on the thread, so the three zeros are the defaults of DMCColourData.
    QCOMPARE(huefinder::SpokenThread("DMC", black),
             QStringLiteral("DMC 310 Black, red 0 green 0 blue 0"));
    QCOMPARE(huefinder::SpokenBlend("310+321", QStringLiteral("5")),
             QStringLiteral("Blend of 310 and 321, error 5"));
    // A '+' becomes a comma except the last, which becomes "and". The error comes in as text and
    // is spoken as given, here 4.2.
    QCOMPARE(huefinder::SpokenBlend("310+321+3865", QStringLiteral("4.2")),
             QStringLiteral("Blend of 310, 321 and 3865, error 4.2"));
    QCOMPARE(huefinder::SpokenBlendColour("B5200+3865", huefinder::MakeColour(252, 251, 248)),
             QStringLiteral("Blend of B5200 and 3865, red 252 green 251 blue 248"));
  }

  void swatchesReadAsTheirThreadsAndColours() {
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    // The first thread, 310 Black, is chosen: the nearest other is 796.
    QCOMPARE(Spoken(Find(w, "Shape1")),
             QStringLiteral("DMC 796 Royal Blue Dark, red 17 green 65 blue 109"));
    QCOMPARE(RoleOf(Find(w, "Shape1")), QAccessible::Graphic);
    QCOMPARE(Spoken(Find(w, "Shape2")), QStringLiteral("Entered colour, red 0 green 0 blue 0"));
    // The pattern leaves open which blend is nearest. \S+ takes one unbroken name: "3213865" would
    // match, "310 and 321" would not, because of its spaces.
    QVERIFY2(QRegularExpression(QStringLiteral("^Blend of \\S+, red \\d+ green \\d+ blue \\d+$"))
                 .match(Spoken(Find(w, "Shape3")))
                 .hasMatch(),
             qPrintable(Spoken(Find(w, "Shape3"))));
    auto *chooser = Find<QComboBox>(w, "ComboBox1");
    QCOMPARE(chooser->itemData(0, Qt::AccessibleTextRole).toString(),
             QStringLiteral("DMC 310 Black, red 0 green 0 blue 0"));
  }

  void blendRowsReadAsBlendAndError() {
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    EnterComponents(w, "200", "40", "60");
    auto *list = Find<QListWidget>(w, "TweedPallette");
    // Without this an empty list would pass the row loop below with nothing checked.
    QVERIFY(list->count() > 0);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(list);
    QVERIFY(face);
    QVERIFY2(face->text(QAccessible::Name).startsWith(QStringLiteral("Closest Blended Colours")),
             qPrintable(face->text(QAccessible::Name)));
    // At least as many, not exactly: the list may count children that are not rows.
    QVERIFY(face->childCount() >= list->count());
    // The error must be a whole number here; "error 4.2" would not match.
    const QRegularExpression row(QStringLiteral("^Blend of \\S+, error \\d+$"));
    for (int i = 0; i < list->count(); ++i) {
      const QString name = list->item(i)->data(Qt::AccessibleTextRole).toString();
      QVERIFY2(row.match(name).hasMatch(), qPrintable(name));
    }
    // The first row, through the list's own accessible children.
    bool found = false;
    // Looks through the children by role and text rather than taking child 0, so the test does not
    // rest on their order. A null child is passed over.
    for (int i = 0; i < face->childCount() && !found; ++i) {
      QAccessibleInterface *child = face->child(i);
      found =
          child && child->role() == QAccessible::ListItem &&
          child->text(QAccessible::Name) == list->item(0)->data(Qt::AccessibleTextRole).toString();
    }
    QVERIFY(found);
  }

  void valuesReadWithTheirCaptions() {
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    QCOMPARE(Spoken(Find(w, "DMCNumber")), QStringLiteral("Number: 796"));
    QCOMPARE(Spoken(Find(w, "DMCName")), QStringLiteral("Name: Royal Blue Dark"));
    QCOMPARE(Spoken(Find(w, "Original")), QStringLiteral("Entered Colour: R:0 G:0 B:0"));
    // Only the caption is fixed; the figure after it is left open.
    QVERIFY(Spoken(Find(w, "ErrorRMSSolid")).startsWith(QStringLiteral("Error RMS: ")));
    // The caption follows the measure.
    Find<QAction>(w, "MatchByPerceived")->trigger();
    QVERIFY2(Spoken(Find(w, "ErrorRMSSolid")).startsWith(QStringLiteral("\u0394E 2000: ")),
             qPrintable(Spoken(Find(w, "ErrorRMSSolid"))));
    QVERIFY(Spoken(Find(w, "Label19")).startsWith(QStringLiteral("Pairs making this colour: ")));
  }

  void pictureViewGivesItsZoomAndTool() {
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    QWidget *view = Find(w, "Image1");
    QCOMPARE(Spoken(view), QStringLiteral("Picture, zoom 100%"));
    w.ZoomInButtonClick();
    w.ZoomInButtonClick();
    // Two steps from 100% give 300%; doubling each time would give 400%.
    QCOMPARE(Spoken(view), QStringLiteral("Picture, zoom 300%"));
    // One telling word is looked for, so the sentence around it may change. Choosing the pan tool
    // must change the description as well.
    QVERIFY(Spoken(view, QAccessible::Description).contains(QStringLiteral("colour")));
    w.PanButtonClick();
    QVERIFY(Spoken(view, QAccessible::Description).contains(QStringLiteral("move")));
  }

  // Every control of the main window that a person acts on or reads has a
  // name; a picture too.
  void everyControlHasAName() {
    BoxRecorder boxes;
    TThreadPickerForm w(FixtureDir("search"));
    // Children of a window that is not shown report themselves invisible, so without this the loop
    // would skip every control and the test would pass on nothing.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QList<QAccessible::Role> named = {QAccessible::PushButton, QAccessible::CheckBox,
                                            QAccessible::ComboBox,   QAccessible::EditableText,
                                            QAccessible::List,       QAccessible::Graphic,
                                            QAccessible::ToolBar,    QAccessible::RadioButton};
    QStringList unnamed;
    for (QWidget *control : w.findChildren<QWidget *>()) {
      // Controls hidden in the window's present state are not checked.
      if (!control->isVisible()) continue;
      QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
      if (!face || !named.contains(face->role())) continue;
      // A name of blanks alone counts as none. Object names are collected so that one failure
      // lists all the unnamed controls.
      if (face->text(QAccessible::Name).trimmed().isEmpty()) unnamed << control->objectName();
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
  }
};

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
