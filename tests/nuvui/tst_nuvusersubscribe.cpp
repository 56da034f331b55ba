/*
 * Data-driven Qt test of the NuvUserSubscribe dialog: each row types text into the email field,
 * then clicks a button or presses Escape, and checks visibility, result code, reported choice,
 * returned email, the prompt log and the sandbox files. sandboxFiles snapshots the sandbox before
 * and after, so any write, deletion or resize fails the row. The prompt log is cleared before the
 * dialog exists, so it holds only that row's prompts.
 */
#include "nuvtestenv.h"

#include "nuvusersubscribe.h"

#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Every file below the sandbox (settings, home, data) with its size.
QStringList sandboxFiles()
{
    QStringList files;
    // Hidden files and subdirectories are included, and each entry carries its size, so a file
    // that is rewritten to a new length also shows as a change.
    QDirIterator it(nuvtest::sandbox().path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        files << QString("%1 %2").arg(it.filePath()).arg(it.fileInfo().size());
    }
    // Sorting makes the before and after lists comparable whatever order the iterator visits files
    // in.
    files.sort();
    return files;
}

} // namespace

class TestUserSubscribe : public QObject
{
    Q_OBJECT
private slots:
    void buttonsCloseAcceptedAndAreTold_data();
    void buttonsCloseAcceptedAndAreTold();
};

void TestUserSubscribe::buttonsCloseAcceptedAndAreTold_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("button");  // object name, or "escape"
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("email");

    const int subscribed = NuvUserSubscribe::Subscribed;
    // The expected email drops the surrounding spaces that were typed, and an address passes with
    // an @ and a dot in either order, as "@." and ".@" show.
    QTest::newRow("subscribe") << "  ann@example.org " << "btn_subscribe" << true << subscribed << "ann@example.org";
    QTest::newRow("subscribe, @ then .") << "@." << "btn_subscribe" << true << subscribed << "@.";
    QTest::newRow("subscribe, . then @") << ".@" << "btn_subscribe" << true << subscribed << ".@";
    const int closed = NuvUserSubscribe::Closed;
    // A refused address leaves the dialog open, so its choice stays Closed.
    QTest::newRow("subscribe, empty") << "" << "btn_subscribe" << false << closed << "";
    QTest::newRow("subscribe, no dot") << "ann@example" << "btn_subscribe" << false << closed << "ann@example";
    QTest::newRow("subscribe, no at") << " ann.example.org" << "btn_subscribe" << false << closed << "ann.example.org";
    // Later closes even when the field is empty or holds "nobody".
    QTest::newRow("later, empty") << "" << "btn_later" << true << int(NuvUserSubscribe::Later) << "";
    QTest::newRow("later, invalid") << "nobody" << "btn_later" << true << int(NuvUserSubscribe::Later) << "nobody";
    QTest::newRow("no thanks") << "ann@example.org" << "btn_nothanks" << true << int(NuvUserSubscribe::NoThanks)
                               << "ann@example.org";
    QTest::newRow("closed by Escape") << "ann@example.org" << "escape" << true << int(NuvUserSubscribe::Closed)
                                      << "ann@example.org";
}

// Each button closes the dialog accepted, and the dialog tells which one
// (a refused address keeps it open with a warning); Escape rejects. Nothing
// is sent, launched or stored.
void TestUserSubscribe::buttonsCloseAcceptedAndAreTold()
{
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(bool, closes);
    QFETCH(int, choice);
    QFETCH(QString, email);
    const QStringList filesBefore = sandboxFiles();
    NuvPrompt::clearLog();

    NuvUserSubscribe dialog;
    QCOMPARE(dialog.size(), QSize(435, 110));
    dialog.show();
    auto* edit = dialog.findChild<QLineEdit*>("ed_subemail");
    QVERIFY(edit);
    QTest::keyClicks(edit, typed);
    if (button == "escape")
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);

    QCOMPARE(dialog.isVisible(), !closes);
    if (closes)
        QCOMPARE(dialog.result(), choice == int(NuvUserSubscribe::Closed) ? 0 : 1);
    QCOMPARE(int(dialog.choice()), choice);
    // The field keeps the raw text with its spaces, while email() returns the trimmed text.
    QCOMPARE(edit->text(), typed);
    QCOMPARE(dialog.email(), email);

    const QVector<NuvPromptRequest>& asked = NuvPrompt::log();
    // A dialog left open has raised exactly one untitled warning.
    QCOMPARE(asked.size(), closes ? 0 : 1);
    if (!closes) {
        QCOMPARE(asked[0].kind, NuvPromptRequest::Warning);
        QCOMPARE(asked[0].title, QString());
        QCOMPARE(asked[0].text, QString("Please input a valid email!"));
    }
    QCOMPARE(sandboxFiles(), filesBefore);
}

NUV_TEST_MAIN(TestUserSubscribe)
#include "tst_nuvusersubscribe.moc"
