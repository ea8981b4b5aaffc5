// Placeholder suite, filled in with its subject.
#include <QTest>

class TestPlaceholder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void builds() { QVERIFY(true); }
};

QTEST_GUILESS_MAIN(TestPlaceholder)
#include "tst_runtime.moc"
