// An exception that escapes an event handler: the failure box with the
// application's title and the exception's message, and the event loop goes on.
// Every box shows outside text as it is written: markup in a file name is
// never made a link.
#include <functional>
#include <new>
#include <stdexcept>

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "GuiTestSupport.h"
#include "app/Application.h"

using namespace guitest;

namespace {

const QEvent::Type FailEvent = static_cast<QEvent::Type>(QEvent::User + 1);

// A control whose handler of one event type runs whatever the test gives it.
class TFailingControl : public QWidget {
 public:
  std::function<void()> OnEvent;
  int Handled = 0;

 protected:
  bool event(QEvent *event) override {
    if (event->type() != FailEvent) return QWidget::event(event);
    ++Handled;
    if (OnEvent) OnEvent();
    return true;
  }
};

// What a box showed on the screen, read while it is up; it is then closed.
struct ShownBox {
  bool Shown = false;
  Qt::TextFormat Format = Qt::AutoText;
  QString Text;
  QString Caption;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons Buttons;
  QWidget *Parent = nullptr;
};

ShownBox WhileUp(const std::function<void()> &show) {
  ShownBox seen;
  // Looked for until it is up: opening a picture runs loops of its own first.
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box) return;
    look.stop();
    seen = {true,        box->textFormat(),      box->text(),        box->windowTitle(),
            box->icon(), box->standardButtons(), box->parentWidget()};
    box->done(QMessageBox::Ok);
  });
  look.start(5);
  show();
  return seen;
}

const QString Markup =
    QStringLiteral("/tmp/<a href=\"https:example.com\">click here.png</a> <b>bold");

}  // namespace

class FailureBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void escapedExceptionShowsItsMessage_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("std::runtime_error") << 0 << QStringLiteral("The list file is locked");
    QTest::newRow("std::bad_alloc") << 1 << QStringLiteral("std::bad_alloc");
    QTest::newRow("not a std::exception") << 2 << QString();
  }

  void escapedExceptionShowsItsMessage() {
    QFETCH(int, kind);
    QFETCH(QString, text);
    BoxRecorder recorder;
    TFailingControl control;
    control.OnEvent = [kind] {
      if (kind == 0) throw std::runtime_error("The list file is locked");
      if (kind == 1) throw std::bad_alloc();
      throw 42;
    };
    QEvent event(FailEvent);
    QVERIFY(!QCoreApplication::sendEvent(&control, &event));
    QCOMPARE(recorder.Boxes.size(), std::size_t{1});
    QCOMPARE(recorder.Boxes[0].Caption, QStringLiteral("Huefinder"));
    QCOMPARE(recorder.Boxes[0].Text, text);
  }

  void eventLoopCarriesOnAfterAFailure() {
    BoxRecorder recorder;
    TFailingControl control;
    control.OnEvent = [&control] {
      if (control.Handled == 1) throw std::runtime_error("first event fails");
    };
    QCoreApplication::postEvent(&control, new QEvent(FailEvent));
    QCoreApplication::postEvent(&control, new QEvent(FailEvent));

    // A loop of its own that must come back through its own quit.
    QEventLoop loop;
    bool quitByTimer = false;
    QTimer::singleShot(50, &loop, [&] {
      quitByTimer = true;
      loop.quit();
    });
    loop.exec();

    QVERIFY(quitByTimer);
    QCOMPARE(control.Handled, 2);
    QCOMPARE(recorder.Boxes.size(), std::size_t{1});
    QCOMPARE(recorder.Boxes[0].Text, QStringLiteral("first event fails"));
  }

  void failingClickHandlerLeavesTheButtonWorking() {
    BoxRecorder recorder;
    QPushButton button(QStringLiteral("Go"));
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&clicks] {
      if (++clicks == 1) throw std::runtime_error("click failed");
    });
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(recorder.Boxes.size(), std::size_t{1});
    QCOMPARE(recorder.Boxes[0].Text, QStringLiteral("click failed"));
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks, 2);
    QCOMPARE(recorder.Boxes.size(), std::size_t{1});
  }

  void everyBoxShowsItsTextAsPlainText_data() {
    QTest::addColumn<int>("severity");
    QTest::addColumn<int>("icon");
    QTest::newRow("plain") << int(huefinder::MessageSeverity::Plain) << int(QMessageBox::NoIcon);
    QTest::newRow("information") << int(huefinder::MessageSeverity::Information)
                                 << int(QMessageBox::Information);
    QTest::newRow("warning") << int(huefinder::MessageSeverity::Warning)
                             << int(QMessageBox::Warning);
    QTest::newRow("error") << int(huefinder::MessageSeverity::Error) << int(QMessageBox::Critical);
  }
  void everyBoxShowsItsTextAsPlainText() {
    QFETCH(int, severity);
    QFETCH(int, icon);
    QWidget window;
    const ShownBox box = WhileUp([&] {
      huefinder::ShowMessageBox(&window, static_cast<huefinder::MessageSeverity>(severity), Markup,
                                QStringLiteral("Import"));
    });
    QVERIFY(box.Shown);
    QCOMPARE(box.Format, Qt::PlainText);
    QCOMPARE(box.Text, Markup);
    QCOMPARE(box.Caption, QStringLiteral("Import"));
    QCOMPARE(int(box.Icon), icon);
    QCOMPARE(box.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.Parent, static_cast<QWidget *>(&window));
  }

  // The boxes whose look is laid down: a missing list file's (the error icon,
  // OK and Cancel, before any window), and the failure box (the program's
  // title).
  void theLaidDownBoxesKeepTheirLook() {
    const ShownBox list = WhileUp([] {
      huefinder::ShowListFileBox(QStringLiteral("Thread Colour List (") + Markup +
                                     QStringLiteral(") not found in the application directory"),
                                 QStringLiteral("Error"));
    });
    QVERIFY(list.Shown);
    QCOMPARE(list.Format, Qt::PlainText);
    QVERIFY(list.Text.contains(Markup));
    QCOMPARE(list.Caption, QStringLiteral("Error"));
    QCOMPARE(list.Icon, QMessageBox::Critical);
    QCOMPARE(list.Buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QVERIFY(!list.Parent);
    const ShownBox failure = WhileUp([] { huefinder::ShowFailureBox(Markup); });
    QCOMPARE(failure.Format, Qt::PlainText);
    QCOMPARE(failure.Caption, QStringLiteral("Huefinder"));
    QCOMPARE(failure.Icon, QMessageBox::Critical);
  }

  // A picture that cannot be opened, named with markup: the box of the
  // window shows the name as written.
  void aPictureNamedWithMarkupIsNamedAsWritten() {
    ClearedSettings settings;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("<a href=\"https:example.com\">click"));
    QVERIFY(QDir().mkpath(folder));
    const QString picture = folder + QStringLiteral("/here <b>now<i>.png");
    QVERIFY(WriteBytes(picture, "not a picture at all"));
    huefinder::TThreadPickerForm w(FixtureDir("search"));
    const ShownBox box = WhileUp([&] { OpenPictureAndWait(w, picture); });
    QVERIFY(box.Shown);
    QCOMPARE(box.Format, Qt::PlainText);
    QVERIFY2(box.Text.contains(QStringLiteral("here <b>now<i>.png")), qPrintable(box.Text));
    QCOMPARE(box.Parent, static_cast<QWidget *>(&w));
  }

  void failureWhileTheBoxIsUpShowsNoSecondBox() {
    BoxRecorder recorder;
    TFailingControl control;
    control.OnEvent = [] { throw std::runtime_error("fails every time"); };
    // A repaint behind the box fails again, as a broken paint handler would.
    recorder.WhileShown = [&control](const RecordedBox &) {
      QEvent again(FailEvent);
      QCoreApplication::sendEvent(&control, &again);
    };
    QEvent event(FailEvent);
    QCoreApplication::sendEvent(&control, &event);
    QCOMPARE(control.Handled, 2);
    QCOMPARE(recorder.Boxes.size(), std::size_t{1});

    // Once the box is closed, the next failure shows again.
    recorder.WhileShown = nullptr;
    QCoreApplication::sendEvent(&control, &event);
    QCOMPARE(recorder.Boxes.size(), std::size_t{2});
  }
};

int main(int argc, char *argv[]) {
  huefinder::THuefinderApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Huefinder"));
  FailureBoxTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_failure_box.moc"
