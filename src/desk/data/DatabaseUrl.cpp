#include "desk/data/DatabaseUrl.h"

#include "desk/data/DatabaseError.h"
#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace desk {

namespace {

[[noreturn]] void refuse() {
    // The text itself is not repeated: it may hold a password.
    throw DatabaseError(QStringLiteral("L'indirizzo dell'archivio non è valido. Si scrive «sqlite:PERCORSO» oppure "
                                       "«postgresql://utente:password@server:porta/archivio»."));
}

DatabaseUrl serverFrom(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    DatabaseUrl result;
    result.kind = DatabaseUrl::Kind::PostgreSql;
    result.user = url.userName(QUrl::FullyDecoded);
    result.password = url.password(QUrl::FullyDecoded);
    result.server = url.host();
    result.port = static_cast<quint16>(url.port(5432));
    result.database = url.path(QUrl::FullyDecoded).mid(1);
    const bool complete = url.isValid() && !result.server.isEmpty() && !result.database.isEmpty();
    if (!complete || result.database.contains(QLatin1Char('/')) || url.port(5432) == 0) refuse();
    return result;
}

} // namespace

DatabaseUrl DatabaseUrl::parse(const QString& text) {
    if (text.isEmpty()) return userDefault();
    const QLatin1String file("sqlite:");
    if (text.startsWith(QLatin1String("postgresql://"))) return serverFrom(text);
    if (!text.startsWith(file) || text.size() == file.size()) refuse();
    DatabaseUrl result;
    result.path = QDir::cleanPath(QFileInfo(text.mid(file.size())).absoluteFilePath());
    return result;
}

DatabaseUrl DatabaseUrl::userDefault() {
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                      QStringLiteral("/tessara"));
    folder.mkpath(QStringLiteral("."));
    platform::files::restrictToOwner(folder.path());
    DatabaseUrl result;
    result.path = folder.filePath(QStringLiteral("tessara.db"));
    return result;
}

QString DatabaseUrl::toDisplay() const {
    if (kind == Kind::Sqlite) return QDir::toNativeSeparators(path);
    return QStringLiteral("postgresql://%1:%2/%3").arg(server).arg(port).arg(database);
}

} // namespace desk
