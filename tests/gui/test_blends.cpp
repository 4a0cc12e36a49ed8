// Edit > Blends in the window: two or three strands, the spread limit, the
// mixes in the list and in Components of Blend, and the choices remembered.
// The fixture range holds 310 Black, 321 Red, 3865 Winter White and 796 Royal
// Blue Dark: twelve 2 + 1 mixes and four 1 + 1 + 1 mixes.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "GuiTestSupport.h"
#include "app/BlendSpreadDialog.h"
#include "match/StrandMixes.h"

using namespace guitest;
using huefinder::TBlendSpreadDialog;
using huefinder::TThreadPickerForm;

namespace {

const QColor Black(0, 0, 0);
const QColor Red(199, 43, 59);
const QColor RoyalBlue(17, 65, 109);
const QString Times = QStringLiteral("\u00D7");

QAction *Item(const TThreadPickerForm &w, const char *name) { return Find<QAction>(w, name); }

QStringList Lines(const TThreadPickerForm &w) {
  QStringList lines;
  const auto *list = Find<QListWidget>(w, "TweedPallette");
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

// Chooses the line of that text; false when the list has none.
bool SelectLine(TThreadPickerForm &w, const QString &text) {
  const int line = static_cast<int>(Lines(w).indexOf(text));
  if (line < 0) return false;
  Find<QListWidget>(w, "TweedPallette")->setCurrentRow(line);
  return true;
}

QRect Place(const TThreadPickerForm &w, const char *name) {
  return Find<QWidget>(w, name)->geometry();
}

// Answers the spread dialog the menu item opens: a limit, or Cancel.
void AnswerSpreadDialog(double limit, bool accept) {
  QTimer::singleShot(0, [limit, accept] {
    auto *dialog = qobject_cast<TBlendSpreadDialog *>(QApplication::activeModalWidget());
    if (!dialog) qFatal("the spread dialog is not open");
    Find<QDoubleSpinBox>(*dialog, "BlendSpreadValue")->setValue(limit);
    auto *buttons = Find<QDialogButtonBox>(*dialog, "BlendSpreadButtons");
    buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
  });
}

}  // namespace

class BlendsTest : public QObject {
  Q_OBJECT

 private slots:
  void theMenuSwitchesTheList() {
    ClearedSettings cleared;
    TThreadPickerForm w(FixtureDir("search"));
    QVERIFY(Item(w, "BlendStrands2")->isChecked());
    QVERIFY(Item(w, "BlendStrands2")->actionGroup() == Item(w, "BlendStrands3")->actionGroup());
    QCOMPARE(Readable(Item(w, "BlendStrands3")->text()),
             QStringLiteral("Three Strands (2 + 1 and 1 + 1 + 1)"));
    EnterComponents(w, "120", "60", "70");
    // Two strands: the blend list's four blends, numbered as it numbers them.
    const QStringList pairs = Lines(w);
    QCOMPARE(pairs.size(), 4);
    QVERIFY(pairs.contains(QStringLiteral("3213865")));

    Item(w, "BlendStrands3")->trigger();
    QCOMPARE(w.ChosenBlends().Strands, huefinder::ThreeStrands);
    const QStringList mixes = Lines(w);
    // Sixteen mixes, some of one colour; each line names the mix it starts with.
    QVERIFY(mixes.size() > 4 && mixes.size() <= 16);
    QVERIFY(mixes.contains(QStringLiteral("310+321+796")));
    QVERIFY(mixes.contains(QStringLiteral("2") + Times + QStringLiteral("310+321")));
    QVERIFY(mixes.contains(QStringLiteral("310+2") + Times + QStringLiteral("321")));
    // The line on show is the first, nearest the colour entered.
    QCOMPARE(Find<QListWidget>(w, "TweedPallette")->currentRow(), 0);

    Item(w, "BlendStrands2")->trigger();
    QCOMPARE(Lines(w), pairs);
  }

  void componentsShowEachStrandOfTheMix() {
    ClearedSettings cleared;
    TThreadPickerForm w(FixtureDir("search"));
    const QRect first = Place(w, "Shape4");
    const QRect second = Place(w, "Shape5");
    Item(w, "BlendStrands3")->trigger();
    EnterComponents(w, "130", "30", "40");

    // Two strands of Black and one of Red: a swatch a strand, three in the
    // room that held two.
    QVERIFY(SelectLine(w, QStringLiteral("2") + Times + QStringLiteral("310+321")));
    QCOMPARE(Text(w, "TweedComponentsLabel"), QStringLiteral("2") + Times + "310 + 321");
    QCOMPARE(Fill(w, "Shape4"), Black);
    QCOMPARE(Fill(w, "Shape5"), Black);
    QCOMPARE(Fill(w, "Shape6"), Red);
    QCOMPARE(Hint(w, "Shape6"), QStringLiteral("321 Red R:199 G:43 B:59"));
    const QRect a = Place(w, "Shape4"), b = Place(w, "Shape5"), c = Place(w, "Shape6");
    QVERIFY(Find<QWidget>(w, "Shape6")->isVisibleTo(&w));
    QCOMPARE(a.left(), first.left());
    QCOMPARE(c.right(), second.right());
    QVERIFY(a.right() < b.left() && b.right() < c.left());
    QCOMPARE(a.top(), c.top());
    QVERIFY(qAbs(a.width() - c.width()) <= 2);

    QVERIFY(SelectLine(w, QStringLiteral("310+321+796")));
    // The list is narrower than a long name; the line's hint holds it whole.
    QCOMPARE(Find<QListWidget>(w, "TweedPallette")->currentItem()->toolTip(),
             QStringLiteral("310+321+796"));
    QCOMPARE(Text(w, "TweedComponentsLabel"), QStringLiteral("310 + 321 + 796"));
    QCOMPARE(Fill(w, "Shape4"), Black);
    QCOMPARE(Fill(w, "Shape5"), Red);
    QCOMPARE(Fill(w, "Shape6"), RoyalBlue);
    QCOMPARE(Text(w, "Label19"), QStringLiteral("1"));

    // Back to two strands: two swatches as designed.
    Item(w, "BlendStrands2")->trigger();
    QCOMPARE(Place(w, "Shape4"), first);
    QCOMPARE(Place(w, "Shape5"), second);
    QVERIFY(!Find<QWidget>(w, "Shape6")->isVisibleTo(&w));
  }

  void theSpreadLimitLeavesOutThreadsFarApart() {
    ClearedSettings cleared;
    TThreadPickerForm w(FixtureDir("search"));
    EnterComponents(w, "120", "60", "70");
    const QStringList all = Lines(w);
    // Black, Red and Royal Blue Dark lie within 45 of each other (25 to 43.4);
    // Winter White lies farther than that from each of them.
    AnswerSpreadDialog(45.0, true);
    Item(w, "BlendSpread1")->trigger();
    QCOMPARE(w.ChosenBlends().MaxSpread, 45.0);
    QVERIFY(Item(w, "BlendSpread1")->isChecked());
    QVERIFY(Readable(Item(w, "BlendSpread1")->text()).contains(QStringLiteral("45")));
    // Of the blend list's blends, those with a pair within it, and only those pairs.
    const QStringList near = Lines(w);
    QCOMPARE(near.size(), 2);
    QVERIFY(near.contains(QStringLiteral("310321")) && near.contains(QStringLiteral("3213865")));
    QVERIFY(SelectLine(w, QStringLiteral("3213865")));
    QCOMPARE(Text(w, "TweedComponentsLabel"), QStringLiteral("321 + 796"));
    QCOMPARE(Text(w, "Label19"), QStringLiteral("1"));
    QVERIFY(SelectLine(w, QStringLiteral("310321")));
    QCOMPARE(Text(w, "TweedComponentsLabel"), QStringLiteral("310 + 321"));

    Item(w, "BlendStrands3")->trigger();
    QVERIFY(Lines(w).contains(QStringLiteral("310+321+796")));
    for (const QString &line : Lines(w))
      QVERIFY2(!line.contains(QStringLiteral("3865")), qPrintable(line));

    // Cancel leaves the limit and the item as they were.
    AnswerSpreadDialog(0.0, false);
    Item(w, "BlendSpread1")->trigger();
    QCOMPARE(w.ChosenBlends().MaxSpread, 45.0);
    QVERIFY(Item(w, "BlendSpread1")->isChecked());

    // 0 is no limit.
    AnswerSpreadDialog(0.0, true);
    Item(w, "BlendSpread1")->trigger();
    QVERIFY(!Item(w, "BlendSpread1")->isChecked());
    Item(w, "BlendStrands2")->trigger();
    QCOMPARE(Lines(w), all);
  }

  void theChoicesAreRemembered() {
    ClearedSettings cleared;
    {
      TThreadPickerForm w(FixtureDir("search"));
      Item(w, "BlendStrands3")->trigger();
      AnswerSpreadDialog(12.5, true);
      Item(w, "BlendSpread1")->trigger();
    }
    {
      TThreadPickerForm w(FixtureDir("search"));
      QCOMPARE(w.ChosenBlends().Strands, huefinder::ThreeStrands);
      QCOMPARE(w.ChosenBlends().MaxSpread, 12.5);
      QVERIFY(Item(w, "BlendStrands3")->isChecked());
      QVERIFY(Item(w, "BlendSpread1")->isChecked());
      QVERIFY(Readable(Item(w, "BlendSpread1")->text()).contains(QStringLiteral("12.5")));
      // The dialog opens at the limit set.
      QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<TBlendSpreadDialog *>(QApplication::activeModalWidget());
        if (!dialog) qFatal("the spread dialog is not open");
        QCOMPARE(dialog->Limit(), 12.5);
        dialog->reject();
      });
      Item(w, "BlendSpread1")->trigger();
      Item(w, "BlendStrands2")->trigger();
    }
    TThreadPickerForm w(FixtureDir("search"));
    QCOMPARE(w.ChosenBlends().Strands, huefinder::TwoStrands);
    QVERIFY(Item(w, "BlendStrands2")->isChecked());
  }
};

QTEST_MAIN(BlendsTest)
#include "test_blends.moc"
