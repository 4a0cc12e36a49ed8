// An exception that escapes an event handler: the failure box with the
// application's title and the exception's message, and the event loop goes on.
#include <functional>
#include <new>
#include <stdexcept>

#include <QEventLoop>
#include <QPushButton>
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
