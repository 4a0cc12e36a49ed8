// Every language's texts fit their places. The window is laid out in whole
// pixels at an 11-pixel font, so a caption longer than the English one can
// overrun its control. For English and each translation the build makes, the
// window is made in that language and every label, button, check box, radio
// button, menu title and menu item is measured: in the window in both entry
// modes, in its menus, and in every window and dialog its menus open.
#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include "GuiTestSupport.h"
#include "app/Translations.h"
#include "help/gui/ChmFile.h"
#include "qt/Convert.h"

using namespace guitest;
using huefinder::CoreText;
using huefinder::CountText;
using huefinder::TThreadPickerForm;

namespace {

const QString TranslationsBuilt = QStringLiteral(HUEFINDER_BINARY_DIR "/translations");

// "Edit>Match By>RGB Distance": where a control or item lies, for the report.
QString PathOf(const QWidget *widget) {
  QStringList names;
  for (const QObject *o = widget; o != nullptr; o = o->parent()) {
    names.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                            : o->objectName());
    if (o->isWidgetType() && static_cast<const QWidget *>(o)->isWindow()) break;
  }
  return names.join(QLatin1Char('/'));
}

QString Misfit(const QString &where, const QString &text, int need, int have,
               const char *measure = "wide") {
  return QStringLiteral("%1 \"%2\": %3 px %4, its place %5 px")
      .arg(where, text)
      .arg(need)
      .arg(QString::fromLatin1(measure))
      .arg(have);
}

// The letter a caption's '&' marks, lower case; none for none.
QChar MnemonicOf(const QString &caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] != QLatin1Char('&')) return caption[i + 1].toLower();
    ++i;
  }
  return {};
}

// The width a push button's caption needs inside its frame: the text (and
// icon) with the margins the style puts round them, without the least width
// some styles give every button.
int PushButtonNeed(const QPushButton *button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  option.icon = button->icon();
  option.iconSize = button->iconSize();
  if (button->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
  if (button->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
  const QStyle *style = button->style();
  int need = button->fontMetrics().horizontalAdvance(Readable(button->text()));
  if (!button->icon().isNull()) need += button->iconSize().width() + 4;
  need += style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) +
          2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
  if (option.features & (QStyleOptionButton::DefaultButton | QStyleOptionButton::AutoDefaultButton))
    need += 2 * style->pixelMetric(QStyle::PM_ButtonDefaultIndicator, &option, button);
  if (button->menu() != nullptr)
    need += style->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
  return need;
}

void CheckLabel(const QLabel *label, QStringList &misfits) {
  const QString text = label->text();
  if (text.isEmpty()) return;
  if (label->wordWrap()) {
    const int need = label->heightForWidth(label->width());
    if (need > label->height())
      misfits << Misfit(PathOf(label), text, need, label->height(), "high");
    return;
  }
  const int need = label->sizeHint().width();
  if (need > label->width()) misfits << Misfit(PathOf(label), text, need, label->width());
}

void CheckButton(const QAbstractButton *button, QStringList &misfits) {
  const QString text = button->text();
  if (text.isEmpty()) return;
  int need = 0;
  if (const auto *push = qobject_cast<const QPushButton *>(button)) {
    need = PushButtonNeed(push);
  } else if (const auto *tool = qobject_cast<const QToolButton *>(button)) {
    if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly) return;
    need = tool->sizeHint().width();
  } else {  // check boxes and radio buttons: the mark, the gap and the text
    need = button->sizeHint().width();
  }
  if (need > button->width()) misfits << Misfit(PathOf(button), text, need, button->width());
}

// A control placed by hand must not run into its neighbours or out of its
// parent; controls in layouts never do.
void CheckPlace(const QWidget *widget, const QWidget *window, QStringList &misfits) {
  const QWidget *parent = widget->parentWidget();
  if (parent == nullptr || widget->isWindow()) return;
  const QRect place = widget->geometry();
  if (!parent->rect().contains(place)) {
    misfits << QStringLiteral("%1 at %2,%3 %4x%5 runs out of its parent (%6x%7)")
                   .arg(PathOf(widget))
                   .arg(place.x())
                   .arg(place.y())
                   .arg(place.width())
                   .arg(place.height())
                   .arg(parent->width())
                   .arg(parent->height());
  }
  for (const QObject *child : parent->children()) {
    const auto *sibling = qobject_cast<const QWidget *>(child);
    if (sibling == nullptr || sibling == widget || sibling->isWindow() ||
        !sibling->isVisibleTo(window))
      continue;
    if (place.intersects(sibling->geometry()))
      misfits << QStringLiteral("%1 runs into %2").arg(PathOf(widget), PathOf(sibling));
  }
}

// Every label and button the window shows, as it is now.
void CheckControls(const QWidget *window, QStringList &misfits) {
  for (const QWidget *widget : window->findChildren<QWidget *>()) {
    if (!widget->isVisibleTo(window) || widget->window() != window) continue;
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
      CheckLabel(label, misfits);
      if (!label->text().isEmpty()) CheckPlace(label, window, misfits);
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
      CheckButton(button, misfits);
      if (!button->text().isEmpty()) CheckPlace(button, window, misfits);
    }
  }
}

// Each letter a mnemonic once among a menu's (or the bar's) items.
void CheckMnemonics(const QString &where, const QList<QAction *> &actions, QStringList &misfits) {
  QHash<QChar, QString> taken;
  for (const QAction *action : actions) {
    if (!action->isVisible() || action->isSeparator()) continue;
    const QChar letter = MnemonicOf(action->text());
    if (letter.isNull()) continue;
    if (taken.contains(letter)) {
      misfits << QStringLiteral("%1: the mnemonic %2 both in \"%3\" and \"%4\"")
                     .arg(where, letter, taken[letter], action->text());
    }
    taken.insert(letter, action->text());
  }
}

// A menu opened at `left` and its submenus beside it stay within the window.
void CheckMenu(const QMenu *menu, int left, int windowWidth, QStringList &misfits) {
  const QString where = PathOf(menu);
  const int width = menu->sizeHint().width();
  if (left + width > windowWidth) {
    misfits << QStringLiteral(
                   "%1 \"%2\", %3 px wide, reaches %4 px from the window's left; "
                   "the window is %5 px")
                   .arg(where, menu->title())
                   .arg(width)
                   .arg(left + width)
                   .arg(windowWidth);
  }
  CheckMnemonics(where, menu->actions(), misfits);
  for (const QAction *action : menu->actions()) {
    if (const QMenu *submenu = action->menu())
      CheckMenu(submenu, left + width, windowWidth, misfits);
  }
}

// The bar's titles on its one row, and each menu opened from its title.
void CheckMenus(const TThreadPickerForm &w, QStringList &misfits) {
  const QMenuBar *bar = w.menuBar();
  int row = -1;
  for (QAction *title : bar->actions()) {
    const QRect place = bar->actionGeometry(title);
    if (row < 0) row = place.top();
    if (place.top() != row || place.right() >= bar->width())
      misfits << Misfit(PathOf(bar) + QLatin1Char('/') + title->menu()->objectName(), title->text(),
                        place.right() + 1, bar->width(), "wide in the bar's row");
    CheckMenu(title->menu(), place.left(), w.width(), misfits);
  }
  CheckMnemonics(PathOf(bar), bar->actions(), misfits);
  // The popup menus open where the pointer is: they fit the window at its left.
  for (const char *name : {"PopupMenu1", "PopupMenu2"})
    CheckMenu(Find<QMenu>(w, name), 0, w.width(), misfits);
}

// The items of the window's menus that do something: not submenus, not
// separators, not the choices of a group (ranges, measures, sample sizes).
QList<QAction *> Commands(const QMenu *menu) {
  QList<QAction *> commands;
  for (QAction *action : menu->actions()) {
    if (action->isSeparator()) continue;
    if (const QMenu *submenu = action->menu()) {
      commands << Commands(submenu);
    } else if (action->actionGroup() == nullptr || !action->actionGroup()->isExclusive()) {
      commands << action;
    }
  }
  return commands;
}

QSet<QWidget *> ShownWindows() {
  QSet<QWidget *> shown;
  for (QWidget *widget : QApplication::topLevelWidgets()) {
    if (widget->isVisible() && qobject_cast<QMenu *>(widget) == nullptr &&
        widget->windowType() != Qt::ToolTip)
      shown.insert(widget);
  }
  return shown;
}

// Runs every command of the menus once. A modal dialog is measured and
// closed while it waits; a window that stays open is measured and closed
// after. A command that can be switched on is switched back.
void CheckWindowsOpened(TThreadPickerForm &w, QStringList &misfits) {
  const QSet<QWidget *> before = ShownWindows();
  QList<QAction *> commands;
  for (QAction *title : w.menuBar()->actions()) commands << Commands(title->menu());
  for (QAction *command : commands) {
    if (!command->isEnabled() || command->objectName() == QLatin1String("Exit1")) continue;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&misfits] {
      if (QWidget *dialog = QApplication::activeModalWidget()) {
        CheckControls(dialog, misfits);
        dialog->close();
      }
    });
    closer.start();
    command->trigger();
    closer.stop();
    for (QWidget *window : ShownWindows() - before) {
      CheckControls(window, misfits);
      window->close();
    }
    if (command->isCheckable() && command->isChecked()) command->trigger();
  }
}

// A language that has only the texts the tests below give it.
class TFewTexts : public QTranslator {
 public:
  QString translate(const char *context, const char *source, const char *, int n) const override {
    const QByteArray key = QByteArray(context) + '|' + source;
    if (key == "RegularFile|it is not a regular file") return QStringLiteral("keine Datei");
    if (key == "Counts|%n threads")
      return n == 1 ? QStringLiteral("%n Garn") : QStringLiteral("%n Garne");
    return {};
  }
  bool isEmpty() const override { return false; }
};

}  // namespace

class TranslationFitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY2(!huefinder::TranslationsIn(TranslationsBuilt).isEmpty(),
             qPrintable(QStringLiteral("no translation built in ") + TranslationsBuilt));
    // The help window, with a small help file, opens as the real one does.
    QVERIFY(
        QFile::copy(QStringLiteral(HUEFINDER_HELP_FIXTURE), program_.FilePath("Huefinder.chm")));
    huefinder::ChmFile::SetReaderProgram(QStringLiteral(HUEFINDER_CHM_READER));
  }
  void cleanupTestCase() { huefinder::InstallTranslation(QString(), QString()); }

  void EveryTextFits_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("en") << QString();
    for (const QString &code : huefinder::TranslationsIn(TranslationsBuilt))
      QTest::newRow(qPrintable(code)) << code;
  }

  void EveryTextFits() {
    QFETCH(QString, code);
    QVERIFY(huefinder::InstallTranslation(TranslationsBuilt, code));
    const ClearedSettings cleared;
    BoxRecorder boxes;
    TThreadPickerForm w(program_.Path());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // In another language than English, the menus speak it.
    const QString edit = Find<QMenu>(w, "Edit1")->title();
    QVERIFY2(code.isEmpty() != (edit != QLatin1String("&Edit")), qPrintable(edit));

    QStringList misfits;
    CheckControls(&w, misfits);
    Find<QPushButton>(w, "Button2")->click();  // the entry by components
    CheckControls(&w, misfits);
    Find<QPushButton>(w, "Button2")->click();
    CheckMenus(w, misfits);
    CheckWindowsOpened(w, misfits);
    misfits.removeDuplicates();
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
  }

  // A layer's fixed text is shown in the language installed; a text it
  // built with outside data, and a count's sentence in English, as before.
  void LayerTextsAndCountsInTheLanguage() {
    // English again: the last language measured above is still installed.
    QVERIFY(huefinder::InstallTranslation(QString(), QString()));
    QCOMPARE(CountText("Counts", "%n threads", "%n thread", 1), QStringLiteral("1 thread"));
    QCOMPARE(CountText("Counts", "%n threads", "%n thread", 21), QStringLiteral("21 threads"));
    const QString asIs = QStringLiteral("as decoded");
    QCOMPARE(CoreText("RegularFile", "it is not a regular file", asIs), asIs);
    TFewTexts german;
    QCoreApplication::installTranslator(&german);
    QCOMPARE(CountText("Counts", "%n threads", "%n thread", 1), QStringLiteral("1 Garn"));
    QCOMPARE(CountText("Counts", "%n threads", "%n thread", 21), QStringLiteral("21 Garne"));
    QCOMPARE(CoreText("RegularFile", "it is not a regular file", asIs),
             QStringLiteral("keine Datei"));
    QCOMPARE(CoreText("RegularFile", "line 3 is longer than 4096 bytes", asIs), asIs);
    QCOMPARE(CoreText("RegularFile", std::string_view("it is not a regular file\0x", 26), asIs),
             asIs);
    QCoreApplication::removeTranslator(&german);
  }

  // The language the locale asks for is the one installed, with Qt's own
  // translation of its buttons where Debian ships it.
  void TheLocaleChoosesTheLanguage() {
    const struct {
      const char *language;
      const char *all;
      const char *lang;
      const char *expected;
    } cases[] = {
        {"", "", "de_DE.UTF-8", "de"},
        {"pt_PT:fr", "", "en_US.UTF-8", "pt_BR"},
        {"de", "C", "de_DE.UTF-8", ""},
    };
    QTemporaryDir programDir;
    QVERIFY(QDir(programDir.path()).mkpath(QStringLiteral("translations")));
    for (const QString &code : huefinder::TranslationsIn(TranslationsBuilt)) {
      const QString file = QStringLiteral("/huefinder_") + code + QStringLiteral(".qm");
      QVERIFY(QFile::copy(TranslationsBuilt + file,
                          huefinder::TranslationsFolder(programDir.path()) + file));
    }
    const QByteArray saved[] = {qgetenv("LANGUAGE"), qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"),
                                qgetenv("LANG")};
    for (const auto &c : cases) {
      qputenv("LANGUAGE", c.language);
      qputenv("LC_ALL", c.all);
      qunsetenv("LC_MESSAGES");
      qputenv("LANG", c.lang);
      QCOMPARE(huefinder::InstallUserTranslation(programDir.path()),
               QString::fromLatin1(c.expected));
      const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
      const bool qtTranslated = QFile::exists(
          QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") +
          QString::fromLatin1(c.expected) + QStringLiteral(".qm"));
      if (*c.expected == '\0' || qtTranslated)
        QCOMPARE(cancel != QLatin1String("Cancel"), *c.expected != '\0');
    }
    qputenv("LANGUAGE", saved[0]);
    qputenv("LC_ALL", saved[1]);
    qputenv("LC_MESSAGES", saved[2]);
    qputenv("LANG", saved[3]);
    QVERIFY(huefinder::InstallTranslation(QString(), QString()));
  }

 private:
  FixtureCopy program_{"search"};
};

QTEST_MAIN(TranslationFitTest)
#include "test_translation_fit.moc"
