#pragma once

#include <QString>

namespace desk {

/// Where the practice's data lie: "sqlite:PATH" or "postgresql://user:password@server:port/database".
struct DatabaseUrl {
    enum class Kind { Sqlite, PostgreSql };

    Kind kind = Kind::Sqlite;
    QString path; ///< Of the file, for Sqlite only; absolute.
    QString user;
    QString password;
    QString server;
    quint16 port = 5432;
    QString database;

    /// Throws DatabaseError for a text of neither form. A relative path counts from the working folder; an empty text
    /// gives `userDefault`. User, password and database may be percent-encoded.
    static DatabaseUrl parse(const QString& text);
    static DatabaseUrl userDefault(); ///< The file in the user's data folder.
    QString toDisplay() const;        ///< For messages: without the password.
};

} // namespace desk
