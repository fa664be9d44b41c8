#include "PracticeFixture.h"
#include "desk/data/DatabaseService.h"
#include "desk/data/Migrations.h"
#include "desk/data/Transaction.h"
#include "support/FullDisk.h"
#include "support/Places.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <functional>

namespace {

/// Another program at the same file, as an ordinary SQLite database.
class Outsider {
public:
    explicit Outsider(const QString& path)
        : connection_(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name())) {
        connection_.setDatabaseName(path);
        EXPECT_TRUE(connection_.open());
    }
    ~Outsider() {
        connection_.close();
        connection_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name());
    }
    QString ask(const QString& sql) {
        QSqlQuery query(connection_);
        EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
        return query.next() ? query.value(0).toString() : QString();
    }

private:
    static QString name() { return QStringLiteral("outsider"); }
    QSqlDatabase connection_;
};

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?");
}

void write(const QString& path, const QByteArray& bytes, qint64 at = 0) {
    QFile file(path);
    ASSERT_TRUE(file.open(at ? QIODevice::ReadWrite : QIODevice::WriteOnly));
    file.seek(at);
    file.write(bytes);
}

} // namespace

class OpeningTest : public PracticeFixture {
protected:
    OpeningTest()
        : PracticeFixture(PracticeDatabase::System::Sqlite) {}

    QString refusalOf(const QString& path) {
        try {
            desk::Database::open(desk::DatabaseUrl::parse(QStringLiteral("sqlite:") + path));
        } catch (const desk::DatabaseError& error) {
            return error.text();
        }
        return QString();
    }
    void expectRefused(const char* words) {
        const QByteArray before = bytesOf(path());
        const QString text = refusalOf(path());
        EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << text.toStdString();
        EXPECT_TRUE(text.contains(path())) << "the message names the file";
        EXPECT_EQ(bytesOf(path()), before) << "the file is as it was";
        EXPECT_FALSE(QFile::exists(path() + QStringLiteral("-wal")));
        EXPECT_FALSE(QFile::exists(path() + QStringLiteral("-shm")));
    }
};

TEST_F(OpeningTest, MakesAnOrdinaryFileThatOthersCanRead) {
    addPatient(QStringLiteral("Bianchi"), QStringLiteral("Anna"));
    Outsider outsider(path());
    EXPECT_EQ(outsider.ask(QStringLiteral("select Cognome from tblPazienti")), QStringLiteral("Bianchi"));
    EXPECT_EQ(outsider.ask(QStringLiteral("select count(*) from tblWorkspace")), QStringLiteral("0"));
    EXPECT_EQ(outsider.ask(QStringLiteral("pragma journal_mode")), QStringLiteral("wal"));
    EXPECT_EQ(outsider.ask(QStringLiteral("select max(versione) from tblVersione")),
              QString::number(desk::Migrations::latest()));

    const auto setting = [this](const char* pragma) {
        desk::Query query = database_->command(QStringLiteral("pragma ") + QLatin1String(pragma));
        return query.next() ? query.text(0) : QString();
    };
    EXPECT_EQ(setting("tessara.synchronous"), QStringLiteral("2")) << "full";
    EXPECT_EQ(setting("tessara.journal_mode"), QStringLiteral("wal"));
    EXPECT_EQ(setting("foreign_keys"), QStringLiteral("1"));
    EXPECT_NE(setting("busy_timeout"), QStringLiteral("0"));
    EXPECT_EQ(setting("foreign_key_check"), QString());
}

TEST_F(OpeningTest, FindsEverythingAgain) {
    const QString id = addPatient(QStringLiteral("Bianchi"), QStringLiteral("Anna"));
    database_.reset();
    EXPECT_FALSE(QFile::exists(path() + QStringLiteral("-wal"))) << "the last one out tidies up";
    database_ = reopened();
    EXPECT_EQ(bound(id)->Cognome(), QStringLiteral("Bianchi"));
    Outsider outsider(path());
    EXPECT_EQ(outsider.ask(QStringLiteral("select count(*) from tblVersione")),
              QString::number(desk::Migrations::latest()))
        << "steps are not done twice";
}

TEST_F(OpeningTest, RefusesWhatIsNoPracticeAndLeavesItAlone) {
    const QString patientId = addPatient(QStringLiteral("Bianchi"), QStringLiteral("Anna"));
    auto record = bound(patientId);
    for (int i = 0; i < 200; ++i) {
        QString id;
        ASSERT_TRUE(record->corvala().Salva(id, {QStringLiteral("22/11/2025"),
                                                 QString::number(i),
                                                 {},
                                                 QStringLiteral("TRT"),
                                                 QStringLiteral("x").repeated(2000)}));
    }
    record.reset();
    database_.reset();
    const QByteArray good = bytesOf(path());
    ASSERT_GT(good.size(), 200000);

    struct Case {
        const char* name;
        const char* words;
        std::function<void(const QString&)> breakIt;
    };
    const Case cases[] = {
        {"a text file", "non è un archivio",
         [](const QString& p) { write(p, "Caro dottore, le scrivo per il preventivo."); }},
        {"cut short", "danneggiato", [&](const QString& p) { write(p, good.left(good.size() / 2)); }},
        {"only the head", "danneggiato", [&](const QString& p) { write(p, good.left(100)); }},
        {"noise in the middle", "danneggiato",
         [&](const QString& p) {
             write(p, good);
             write(p, QByteArray(120000, '\x5a'), 60000);
         }},
        {"noise in the head", "non è un archivio",
         [&](const QString& p) {
             write(p, good);
             write(p, QByteArray(40, '\x5a'), 1);
         }},
        {"a newer version", "più recente",
         [&](const QString& p) {
             write(p, good);
             Outsider(p).ask(QStringLiteral("insert into tblVersione values (9999, '2030-01-01 00:00:00')"));
         }},
        {"of another program", "altro programma",
         [](const QString& p) {
             write(p, QByteArray());
             Outsider(p).ask(QStringLiteral("create table dischi (titolo text)"));
         }},
    };
    for (const Case& broken : cases) {
        SCOPED_TRACE(broken.name);
        broken.breakIt(path());
        expectRefused(broken.words);
    }
    write(path(), good);
    EXPECT_EQ(refusalOf(path()), QString()) << "the unbroken file opens";
}

TEST_F(OpeningTest, KeepsAnEmptiedFileWhoseLogStillHoldsChanges) {
    database_.reset();
    write(path(), QByteArray());
    write(path() + QStringLiteral("-wal"), "modifiche");
    EXPECT_TRUE(refusalOf(path()).contains(QStringLiteral("danneggiato")));
    EXPECT_EQ(bytesOf(path() + QStringLiteral("-wal")), QByteArray("modifiche"));
}

TEST_F(OpeningTest, RefusesFoldersAndMissingFolders) {
    EXPECT_TRUE(refusalOf(place_.folder()).contains(QStringLiteral("una cartella, non un file")));
    const QString missing = QDir(place_.folder()).filePath(QStringLiteral("manca/studio.db"));
    EXPECT_TRUE(refusalOf(missing).contains(QStringLiteral("La cartella non esiste")));
    EXPECT_FALSE(QFile::exists(QDir(place_.folder()).filePath(QStringLiteral("manca"))));
}

TEST_F(OpeningTest, GivesUpOnALockedFileAfterAMoment) {
    database_.reset();
    Outsider outsider(path());
    outsider.ask(QStringLiteral("pragma locking_mode=exclusive"));
    outsider.ask(QStringLiteral("begin exclusive"));
    QElapsedTimer timer;
    timer.start();
    const QString text = refusalOf(path());
    EXPECT_TRUE(text.contains(QStringLiteral("in uso da un altro programma"))) << text.toStdString();
    EXPECT_LT(timer.elapsed(), 15000);
    outsider.ask(QStringLiteral("rollback"));
}

TEST_F(OpeningTest, TellsReadOnlyFilesAndFolders) {
    database_.reset();
    const auto answer = [this] {
        QProcess helper;
        helper.start(places::deskDataHelper(), {QStringLiteral("open"), place_.url()});
        helper.waitForFinished();
        return QString::fromUtf8(helper.readAllStandardOutput());
    };
    const auto allow = [](const QString& path, int mode) {
        ASSERT_TRUE(QFile::setPermissions(path, QFile::Permissions(mode)));
    };
    allow(place_.folder(), 0x7777);
    allow(path(), 0x6666);
    EXPECT_EQ(answer(), QStringLiteral("aperto\n"));
    allow(path(), 0x4444);
    EXPECT_TRUE(answer().contains(QStringLiteral("Il file è di sola lettura")));
    allow(path(), 0x6666);
    allow(place_.folder(), 0x5555);
    EXPECT_TRUE(answer().contains(QStringLiteral("La cartella è di sola lettura")));
    allow(path(), 0x6600);
    EXPECT_TRUE(answer().contains(QStringLiteral("non può essere letto")));
    allow(place_.folder(), 0x7700);
}

TEST_F(OpeningTest, ArchiveAndLogAreTheirOwnersAlone) {
    addPatient(QStringLiteral("Bianchi"), QStringLiteral("Anna"));
    const auto rightsOf = [this](const char* ending) {
        return QFile::permissions(path() + QLatin1String(ending)) &
               (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther);
    };
    const char* const all[] = {"", "-wal", "-shm"};
    for (const char* ending : all)
        EXPECT_EQ(rightsOf(ending), QFile::Permissions()) << "a new one" << ending;
    for (const char* ending : all)
        ASSERT_TRUE(QFile::setPermissions(path() + QLatin1String(ending), QFile::Permissions(0x6666)));
    const auto again = reopened();
    for (const char* ending : all)
        EXPECT_EQ(rightsOf(ending), QFile::Permissions()) << "one that was wider" << ending;
}

TEST_F(OpeningTest, AFullDiskIsToldInWordsAndLeavesNoHalfWork) {
    const QString patientId = addPatient(QStringLiteral("Bianchi"), QStringLiteral("Anna"));
    database_.reset();
    {
        const FullDisk full(1000);
        const QString text = refusalOf(path());
        EXPECT_TRUE(text.contains(QStringLiteral("Il disco è pieno"))) << text.toStdString();
    }
    database_ = reopened();
    const auto patient = bound(patientId);
    const auto save = [&patient](const char* number) {
        QString id;
        return patient->corvala().Salva(id, {QStringLiteral("22/11/2025"),
                                             QLatin1String(number),
                                             {},
                                             QStringLiteral("TRT"),
                                             QStringLiteral("x").repeated(3000000)});
    };
    QStringList told;
    database_->setListener({.failed = [&told](const QString& text, bool) { told << text; }, .recovered = {}});
    {
        const FullDisk full(1000000);
        EXPECT_FALSE(save("2025-0001"));
        ASSERT_EQ(told.size(), 1) << told.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(told[0].contains(QStringLiteral("pieno"))) << told[0].toStdString();
        EXPECT_EQ(database_->takeFailure(), told[0]) << "the windows tell the cause, not what followed from it";
    }
    {
        // What follows the failure within one work must not be stored alone.
        desk::Transaction work(*database_);
        {
            const FullDisk full(1000000);
            EXPECT_FALSE(save("2025-0002"));
        }
        EXPECT_THROW(database_->run(QStringLiteral("update {schema}.tblPazienti set Nome = 'Mezzo'")),
                     desk::DatabaseError);
        EXPECT_THROW(work.commit(), desk::DatabaseError);
    }
    database_->setListener({});
    EXPECT_EQ(bound(patientId)->Nome(), QStringLiteral("Anna"));
    EXPECT_TRUE(save("2025-0001")) << "there is room again";
    EXPECT_EQ(patient->corvala().Lista().size(), 1);
}

TEST(DatabaseUrl, ReadsBothForms) {
    const auto file = desk::DatabaseUrl::parse(QStringLiteral("sqlite:/srv/studio/prova 100%.db"));
    EXPECT_EQ(file.kind, desk::DatabaseUrl::Kind::Sqlite);
    EXPECT_EQ(file.path, QStringLiteral("/srv/studio/prova 100%.db"));
    EXPECT_EQ(desk::DatabaseUrl::parse(QStringLiteral("sqlite:studio.db")).path,
              QDir::current().filePath(QStringLiteral("studio.db")));

    const auto server =
        desk::DatabaseUrl::parse(QStringLiteral("postgresql://anna:p%40ss%2F1@studio.local:5433/denti"));
    EXPECT_EQ(server.kind, desk::DatabaseUrl::Kind::PostgreSql);
    EXPECT_EQ(server.user, QStringLiteral("anna"));
    EXPECT_EQ(server.password, QStringLiteral("p@ss/1"));
    EXPECT_EQ(server.server, QStringLiteral("studio.local"));
    EXPECT_EQ(server.port, 5433);
    EXPECT_EQ(server.database, QStringLiteral("denti"));
    EXPECT_EQ(desk::DatabaseUrl::parse(QStringLiteral("postgresql://studio.local/denti")).port, 5432);
    EXPECT_FALSE(server.toDisplay().contains(QStringLiteral("p@ss"))) << "passwords stay out of messages";

    for (const char* text :
         {"studio.db", "sqlite:", "mysql://a/b", "postgresql://", "postgresql://studio.local",
          "postgresql://studio.local/a/b", "postgresql://studio.local:99999/denti", "postgresql:///denti"})
        EXPECT_THROW(desk::DatabaseUrl::parse(QString::fromUtf8(text)), desk::DatabaseError) << text;
}

TEST(DatabaseUrl, AServerThatIsNotThereIsToldWithoutThePassword) {
    try {
        desk::Database::open(desk::DatabaseUrl::parse(QStringLiteral("postgresql://anna:segreta@127.0.0.1:1/denti")));
        FAIL() << "nobody listens on that port";
    } catch (const desk::DatabaseError& error) {
        EXPECT_TRUE(error.text().contains(QStringLiteral("Il server non risponde"))) << error.what();
        EXPECT_TRUE(error.text().contains(QStringLiteral("127.0.0.1:1/denti"))) << error.what();
        EXPECT_FALSE(error.text().contains(QStringLiteral("segreta"))) << error.what();
    }
}

TEST_F(OpeningTest, ServesPathsThatLookLikeAddresses) {
    for (const char* name : {"prova 100%.db", "è così?.db", "a#b&c.db", "l'archivio.db"}) {
        const QString odd = QDir(place_.folder()).filePath(QString::fromUtf8(name));
        EXPECT_EQ(refusalOf(odd), QString()) << name;
        EXPECT_TRUE(QFile::exists(odd)) << name;
    }
}
