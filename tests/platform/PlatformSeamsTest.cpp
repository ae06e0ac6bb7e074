/*
 * Checks the two Qt seams the link layer uses. NotificationPump takes posts from any thread
 * through a C sink and delivers them to a receiving CLayerPP on the application thread, and
 * QtTimerHost drives CLayerPP timers from Qt's event loop. Delivery is queued, so the tests use
 * QTRY macros that spin the event loop until a condition holds.
 */
#include "link/CLayerPP.h"
#include "platform/NotificationPump.h"
#include "platform/QtTimerHost.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>
#include <thread>
#include <vector>

namespace {

// Records what reaches it and on which thread.
class RecordingLayer : public CLayerPP {
public:
    RecordingLayer() : CLayerPP(256) {}
    int OnRx(int indication) override {
        codes.push_back(indication);
        threads.push_back(QThread::currentThread());
        return 1;
    }
    int OnTimer() override {
        ++timeouts;
        threads.push_back(QThread::currentThread());
        return 1;
    }
    std::vector<int> codes;
    std::vector<QThread*> threads;
    int timeouts = 0;
};

} // namespace

class PlatformSeamsTest : public QObject {
    Q_OBJECT
private slots:
    void pumpDeliversPostsFromAnotherThreadInOrder();
    void pumpDropsPostsAfterTheReceiverIsCleared();
    void timerHostFiresOnTimerUntilKilled();
};

void PlatformSeamsTest::pumpDeliversPostsFromAnotherThreadInOrder() {
    NotificationPump pump;
    RecordingLayer layer;
    pump.SetReceiver(&layer);
    QSignalSpy spy(&pump, &NotificationPump::notified);
    KabixNotifySink* sink = pump.Sink();
    const unsigned int message = 0xC0DE;

    constexpr int kPosts = 200;
    // Posts come from a plain std::thread that is joined before any check, so every post is queued
    // before delivery starts.
    std::thread libraryThread([sink, message] {
        for (int i = 0; i < kPosts; ++i)
            sink->post(sink->context, message, static_cast<unsigned int>(0x100 + i));
    });
    libraryThread.join();
    QVERIFY(layer.codes.empty()); // nothing runs on the posting thread

    QTRY_COMPARE(static_cast<int>(layer.codes.size()), kPosts);
    for (int i = 0; i < kPosts; ++i)
        QCOMPARE(layer.codes[static_cast<std::size_t>(i)], i & 0xFF);
    for (QThread* thread : layer.threads)
        QCOMPARE(thread, QCoreApplication::instance()->thread());
    QCOMPARE(spy.count(), kPosts);
    QCOMPARE(spy.first().at(0).toUInt(), message);
}

void PlatformSeamsTest::pumpDropsPostsAfterTheReceiverIsCleared() {
    NotificationPump pump;
    RecordingLayer layer;
    pump.SetReceiver(&layer);
    pump.Sink()->post(pump.Sink()->context, 1, 3);
    // The post is already queued when the receiver is cleared. The spy, created afterwards, still
    // sees the signal because delivery waits for the event loop, but the layer gets nothing.
    pump.SetReceiver(nullptr);
    QSignalSpy spy(&pump, &NotificationPump::notified);
    QTRY_COMPARE(spy.count(), 1);
    QVERIFY(layer.codes.empty());
}

void PlatformSeamsTest::timerHostFiresOnTimerUntilKilled() {
    QtTimerHost host;
    // The host is installed globally and must be cleared before this stack object goes out of
    // scope at the end.
    SetTimerHost(&host);
    RecordingLayer layer;
    RecordingLayer other;
    layer.StartTimer(CLayerPP::kMinimumTimerPeriodMs);
    QTRY_VERIFY(layer.timeouts >= 3);
    QCOMPARE(other.timeouts, 0);
    QCOMPARE(layer.threads.front(), QCoreApplication::instance()->thread());

    layer.StopTimer();
    const int stoppedAt = layer.timeouts;
    // Another timer of the same period firing three times shows that the stopped one had its
    // chances to fire.
    other.StartTimer(CLayerPP::kMinimumTimerPeriodMs);
    QTRY_VERIFY(other.timeouts >= 3);
    other.StopTimer();
    QCOMPARE(layer.timeouts, stoppedAt);
    SetTimerHost(nullptr);
}

QTEST_GUILESS_MAIN(PlatformSeamsTest)
#include "PlatformSeamsTest.moc"
