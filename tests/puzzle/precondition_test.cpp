// SPDX-FileCopyrightText: 2026 The Quenlo developers
//
// SPDX-License-Identifier: MIT

// The rules refuse what they are not made for: each call of the helper that
// breaks a precondition aborts and names the broken condition, where it would
// otherwise read outside a grid or loop for ever; a valid call runs through.
#include <QProcess>
#include <QtTest>

class PreconditionTest : public QObject {
    Q_OBJECT

private slots:
    void brokenPreconditionAborts_data();
    void brokenPreconditionAborts();
};

// The call, and the condition it must be stopped by; none for the valid call.
void PreconditionTest::brokenPreconditionAborts_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("condition");

    QTest::newRow("valid") << "valid" << "";
    QTest::newRow("click below") << "click below the grid" << "isField(row, column)";
    QTest::newRow("click left") << "click left of the grid" << "isField(row, column)";
    QTest::newRow("selection outside") << "click with a selection outside"
                                       << "isField(play.selRow, play.selCol)";
    QTest::newRow("digit 10") << "digit 10" << "digit == kEmpty || (digit >= 0 && digit <= 9)";
    QTest::newRow("digit -2") << "digit -2" << "digit == kEmpty || (digit >= 0 && digit <= 9)";
    QTest::newRow("clear all") << "clear all of 7 rows" << "rows >= 0 && rows <= kMaxRows";
    QTest::newRow("reveal") << "reveal -1 rows" << "rows >= 0 && rows <= kMaxRows";
    QTest::newRow("draw32") << "draw32 below 0" << "bound >= 1";
    QTest::newRow("draw64") << "draw64 below 0" << "bound >= 1";
    QTest::newRow("solution") << "solution of 7 rows" << "rows >= 0 && rows <= kMaxRows";
    QTest::newRow("fit") << "fit right of the grid" << "column >= 0 && column < kColumns";
    QTest::newRow("given range rows") << "givens of 3 rows" << "rows >= 4 && rows <= kMaxRows";
    QTest::newRow("given range level") << "givens of level 3" << "level == 1 || level == 2";
    QTest::newRow("more givens than rows") << "more givens than rows"
                                           << "range.maximum <= rows";
    QTest::newRow("sums") << "sums of 7 rows" << "rows >= 0 && rows <= kMaxRows";
    QTest::newRow("neighbours") << "neighbours of 7 rows" << "rows >= 0 && rows <= kMaxRows";
    QTest::newRow("entry 10") << "entry 10 in a row" << "entry == kEmpty || (entry >= 0 && entry <= 9)";
}

void PreconditionTest::brokenPreconditionAborts()
{
    QFETCH(QString, call);
    QFETCH(QString, condition);

    QProcess helper;
    helper.start(QStringLiteral(QUENLO_PRECONDITION_HELPER), {call});
    QVERIFY(helper.waitForFinished(20000));
    const QString said = QString::fromLocal8Bit(helper.readAllStandardError());
    if (condition.isEmpty()) {
        QCOMPARE(helper.exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper.exitCode(), 0);
        QCOMPARE(said, QString());
        return;
    }
    QVERIFY2(helper.exitStatus() == QProcess::CrashExit,
             qPrintable(QStringLiteral("exit code %1: %2").arg(helper.exitCode()).arg(said)));
    QVERIFY2(said.contains(QStringLiteral("precondition failed: ")) && said.contains(condition),
             qPrintable(said));
}

QTEST_GUILESS_MAIN(PreconditionTest)
#include "precondition_test.moc"
