/*
 * Builds the connection string for the chosen database provider. ConnectionString picks a function
 * or a chain of calls by provider, and Items collects "key=value" parts in the order they are
 * added, passes each value through Value for quoting and joins the parts with semicolons.
 */
#include "DatabaseChoice.h"

#include <QRegularExpression>
#include <QStringList>

namespace zr {

namespace {

// Doubles the double quotes inside a value that needs quoting: a;b"c becomes "a;b""c". Single
// quotes are kept as they are, and an empty value stays empty without quotes.
QString Value(const QString& text) {
    const bool plain =
        text.trimmed() == text && !text.contains(QRegularExpression(QStringLiteral("[;=\"']")));
    if (plain)
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// A connection string item by item, the provider first.
class Items {
public:
    explicit Items(const char* provider) { Add("Provider", QLatin1String(provider)); }
    Items& Add(const char* key, const QString& value) {
        parts_ << QLatin1String(key) + u'=' + Value(value);
        return *this;
    }
    // Leaves the key out altogether when the value is empty, where Add would write "key=".
    Items& AddWhenGiven(const char* key, const QString& value) {
        return value.isEmpty() ? *this : Add(key, value);
    }
    // The sign-on of the providers that take a user name and password when one is given.
    Items& AddLogin(const DatabaseChoice& choice) {
        return AddWhenGiven("User ID", choice.UserName).AddWhenGiven("Password", choice.Password);
    }
    QString Text() const { return parts_.join(u';'); }

private:
    QStringList parts_;
};

QString SqlServer(const DatabaseChoice& choice) {
    Items items("SQLOLEDB.1");
    // Without a user name the password is left out, even if one is filled in.
    if (choice.UserName.isEmpty()) {
        items.Add("Integrated Security", QStringLiteral("SSPI"));
        items.Add("Persist Security Info", QStringLiteral("False"));
    } else {
        items.Add("Persist Security Info", QStringLiteral("False"));
        items.Add("User ID", choice.UserName);
        items.Add("Password", choice.Password);
    }
    items.Add("Initial Catalog", choice.Database);
    items.Add("Data Source", choice.Server);
    return items.Text();
}

// "host,port" and "host:port" name a port; an address of more colons (IPv6) is a host.
QString PostgreSql(const DatabaseChoice& choice) {
    QString host = choice.Server;
    QString port;
    // A comma takes precedence over a colon. "db,5433" and "db:5433" both give host db and port
    // 5433, "::1,5433" gives host ::1, and "::1" alone has two colons and stays whole.
    qsizetype split = host.lastIndexOf(u',');
    if (split < 0 && host.count(u':') == 1)
        split = host.indexOf(u':');
    if (split >= 0) {
        port = host.mid(split + 1).trimmed();
        host = host.left(split).trimmed();
    }
    return Items("PostgreSQL")
        .Add("Host", host)
        .AddWhenGiven("Port", port)
        .Add("Database", choice.Database)
        .AddLogin(choice)
        .Text();
}

QString Odbc(const DatabaseChoice& choice) {
    return Items("MSDASQL")
        .Add("DSN", choice.Server)
        .AddWhenGiven("Initial Catalog", choice.Database)
        .AddLogin(choice)
        .Text();
}

} // namespace

QString DatabaseChoice::ConnectionString() const {
    switch (Provider) {
    case TDatabaseProvider::dpSqlServer:
        return SqlServer(*this);
    case TDatabaseProvider::dpSQLite:
        return Items("SQLite").Add("Data Source", Server).Text();
    case TDatabaseProvider::dpPostgreSQL:
        return PostgreSql(*this);
    case TDatabaseProvider::dpOdbc:
        return Odbc(*this);
    }
    // Reached only by a value outside the four enumerators.
    return {};
}

} // namespace zr
