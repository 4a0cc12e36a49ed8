// Pick from Screen's Wayland way: the desktop portal's colour picker over
// D-Bus, against a portal of the test's own on a private bus. Whether the
// portal has a picker; a pick answered with a colour, cancelled, ended
// otherwise, and answered on a path the portal chose itself.
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "data/Stitchstructures.h"
#include "picture/gui/PortalColourPicker.h"

using huefinder::TPortalColourPicker;

namespace {

// Register puts the fake under this well-known name and path, and the tests give the picker no
// other address, so it has to look here by itself. Request paths in PickColor are built beneath
// PortalPath too.
const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

// The Screenshot interface as far as PickColor goes. Each pick is answered
// after a moment with the response and colour set beforehand.
class FakeScreenshotPortal : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
  Q_PROPERTY(uint version READ version)

 public:
  // The adaptor is a child of object, which therefore owns it and through which it is exported.
  // The connection held here is a handle to the shared one, used later to send the Response
  // signal.
  FakeScreenshotPortal(QObject *object, const QDBusConnection &bus)
      : QDBusAbstractAdaptor(object), bus_(bus) {}
  uint version() const { return Version; }

  // Read over D-Bus through the version property. PickColor stays exported whatever this says, so
  // in the version 1 row the number alone has to make the picker report nothing available.
  uint Version = 2;
  // The response code sent back: the tests expect 0 to mean a colour, 1 a cancel and 2 a failure.
  uint Answer = 0;
  double Red = 0, Green = 0, Blue = 0;
  bool OwnPath = false;  // as older portals: a path of its own choosing
  // What the last PickColor call brought, kept for the test to compare afterwards.
  QString Parent;
  QVariantMap Options;

 public slots:
  // QtDBus fills in the trailing message parameter itself; it is not part of the D-Bus signature,
  // and here it tells who called.
  QDBusObjectPath PickColor(const QString &parent, const QVariantMap &options,
                            const QDBusMessage &message) {
    Parent = parent;
    Options = options;
    // The caller's unique name becomes a path element: ":1.5" loses its colon and turns into
    // "1_5". With the token "huefinder1" the request path would end in /request/1_5/huefinder1,
    // which the caller can work out before it calls.
    QString sender = message.service().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString path = OwnPath ? PortalPath + QStringLiteral("/request/chosen/7")
                                 : PortalPath + QStringLiteral("/request/") + sender +
                                       QLatin1Char('/') +
                                       options.value(QStringLiteral("handle_token")).toString();
    QVariantMap results;
    if (Answer == 0) {
      // The colour travels as one D-Bus structure of three doubles. Any answer other than 0 leaves
      // the results empty.
      QDBusArgument colour;
      colour.beginStructure();
      colour << Red << Green << Blue;
      colour.endStructure();
      results.insert(QStringLiteral("color"), QVariant::fromValue(colour));
    }
    const uint answer = Answer;
    // The answer waits so that the returned path goes out first. On a path of the portal's own the
    // caller learns where to listen only from that reply, hence the longer 300 ms. With this as
    // context, a timer still pending is dropped when cleanup deletes the adaptor.
    QTimer::singleShot(OwnPath ? 300 : 20, this, [this, path, answer, results] {
      QDBusMessage response = QDBusMessage::createSignal(
          path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
      response << answer << results;
      bus_.send(response);
    });
    return QDBusObjectPath(path);
  }

 private:
  QDBusConnection bus_;
};

}  // namespace

// Each test gets a new fake portal from init, not yet on the bus. A test sets the fake's fields,
// calls Register if a portal should be there, and then drives the picker over the client
// connection. The daemon and the client connection last for the whole run.
class PortalPickerTest : public QObject {
  Q_OBJECT

 private slots:
  // A bus of the test's own: the portal's name on one connection, the
  // program's side on another.
  void initTestCase() {
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    QVERIFY2(!daemon.isEmpty(), "dbus-daemon is not installed");
    QVERIFY(dir_.isValid());
    const QString config = dir_.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral(
                   "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                   "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                   "<auth>EXTERNAL</auth><policy context=\"default\">"
                   "<allow send_destination=\"*\"/><allow receive_sender=\"*\"/>"
                   "<allow own=\"*\"/></policy></busconfig>\n")
                   .arg(dir_.path())
                   .toUtf8());
    file.close();
    // Without forking, the process started here is the daemon itself, so terminate in
    // cleanupTestCase ends it. The socket's name is chosen by the daemon within the directory, so
    // the address has to be read from its standard output.
    bus_.start(daemon, {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1")});
    QVERIFY(bus_.waitForStarted());
    QTRY_VERIFY(bus_.canReadLine());
    address_ = QString::fromUtf8(bus_.readLine()).trimmed();
    QVERIFY(!address_.isEmpty());
    // Qt keeps the connection under its name after this temporary is gone; Client finds it again.
    QVERIFY(QDBusConnection::connectToBus(address_, QStringLiteral("client")).isConnected());
  }

  void cleanupTestCase() {
    QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    bus_.terminate();
    bus_.waitForFinished();
  }

  void init() {
    portalObject_ = new QObject(this);
    QDBusConnection portalBus = QDBusConnection::connectToBus(address_, QStringLiteral("portal"));
    QVERIFY(portalBus.isConnected());
    portal_ = new FakeScreenshotPortal(portalObject_, portalBus);
  }

  void cleanup() {
    // Name and path are given up before the object goes, so that a following test without Register
    // meets a bus with no portal.
    QDBusConnection portalBus(QStringLiteral("portal"));
    portalBus.unregisterObject(PortalPath);
    portalBus.unregisterService(PortalService);
    // Takes the adaptor with it; portal_ is not valid again until the next init.
    delete portalObject_;
  }

  void checkFindsAPickerFromVersion2_data() {
    QTest::addColumn<bool>("registered");
    QTest::addColumn<uint>("version");
    QTest::addColumn<bool>("available");
    QTest::newRow("version 2") << true << 2u << true;
    QTest::newRow("version 3") << true << 3u << true;
    QTest::newRow("version 1: no PickColor") << true << 1u << false;
    QTest::newRow("no portal on the bus") << false << 2u << false;
  }

  void checkFindsAPickerFromVersion2() {
    QFETCH(bool, registered);
    QFETCH(uint, version);
    QFETCH(bool, available);
    portal_->Version = version;
    if (registered) Register();
    TPortalColourPicker picker(Client());
    QSignalSpy checked(&picker, &TPortalColourPicker::Checked);
    picker.Check();
    QVERIFY(checked.isEmpty());  // never at once
    QVERIFY(checked.wait(5000));
    QCOMPARE(checked.front().front().toBool(), available);
  }

  void pickAnswers_data() {
    QTest::addColumn<uint>("answer");
    QTest::addColumn<bool>("ownPath");
    QTest::addColumn<QString>("outcome");  // picked, cancelled, failed
    QTest::newRow("a colour") << 0u << false << QStringLiteral("picked");
    QTest::newRow("a colour on the portal's own path") << 0u << true << QStringLiteral("picked");
    QTest::newRow("cancelled by the user") << 1u << false << QStringLiteral("cancelled");
    QTest::newRow("ended otherwise") << 2u << false << QStringLiteral("failed");
  }

  void pickAnswers() {
    QFETCH(uint, answer);
    QFETCH(bool, ownPath);
    QFETCH(QString, outcome);
    portal_->Answer = answer;
    portal_->OwnPath = ownPath;
    // As bytes: 18 / 255 gives 18, 0.2 * 255 gives 51 and 1.0 * 255 gives 255, the colour compared
    // at the end.
    portal_->Red = 18 / 255.0;
    portal_->Green = 0.2;
    portal_->Blue = 1.0;
    Register();
    TPortalColourPicker picker(Client());
    QSignalSpy picked(&picker, &TPortalColourPicker::ColourPicked);
    QSignalSpy cancelled(&picker, &TPortalColourPicker::Cancelled);
    QSignalSpy failed(&picker, &TPortalColourPicker::Failed);
    picker.Pick(QStringLiteral("x11:1c00007"));
    QVERIFY(picker.Picking());
    picker.Pick(QStringLiteral("x11:1c00007"));  // one at a time: ignored
    QTRY_VERIFY_WITH_TIMEOUT(picked.size() + cancelled.size() + failed.size() > 0, 5000);
    // Longer than the slowest answer of 300 ms, so a reply to the second Pick, had it been sent,
    // would show up in the counts below.
    QTest::qWait(400);  // nothing more comes
    QVERIFY(!picker.Picking());
    QCOMPARE(portal_->Parent, QStringLiteral("x11:1c00007"));
    QVERIFY(portal_->Options.value(QStringLiteral("handle_token"))
                .toString()
                .startsWith(QStringLiteral("huefinder")));
    QCOMPARE(picked.size(), outcome == QStringLiteral("picked") ? 1 : 0);
    QCOMPARE(cancelled.size(), outcome == QStringLiteral("cancelled") ? 1 : 0);
    QCOMPARE(failed.size(), outcome == QStringLiteral("failed") ? 1 : 0);
    if (!picked.isEmpty()) {
      QCOMPARE(picked.front().front().value<huefinder::ColourValue>(),
               huefinder::MakeColour(18, 51, 255));
    }
  }

  void aPortalThatIsNotThereFails() {
    TPortalColourPicker picker(Client());
    QSignalSpy failed(&picker, &TPortalColourPicker::Failed);
    // Register was not called, so nobody owns the portal's name; the pick must end in Failed and
    // leave the picker idle.
    picker.Pick(QString());
    QVERIFY(failed.wait(5000));
    QVERIFY(!picker.Picking());
  }

 private:
  static QDBusConnection Client() { return QDBusConnection(QStringLiteral("client")); }

  void Register() {
    QDBusConnection portalBus(QStringLiteral("portal"));
    // The object is exported before the name is taken, so whoever sees the name finds the
    // interface already there.
    QVERIFY(portalBus.registerObject(PortalPath, portalObject_, QDBusConnection::ExportAdaptors));
    QVERIFY(portalBus.registerService(PortalService));
  }

  // Holds the bus configuration and the daemon's socket. Declared before bus_, it is destroyed
  // after it.
  QTemporaryDir dir_;
  QProcess bus_;
  QString address_;
  QObject *portalObject_ = nullptr;
  FakeScreenshotPortal *portal_ = nullptr;
};

// No display is needed, but the event loop is: D-Bus signals and the fake's timers arrive through
// it.
QTEST_GUILESS_MAIN(PortalPickerTest)
#include "test_portal_picker.moc"
