/*
 * Rewrites the items of an ADO connection string as an ODBC one, either for MSDASQL, passing on
 * unknown items, or for SQL Server, picking out the known ones. Item puts each value through
 * OdbcValue, which adds braces where a character or an outer blank needs them. SqlServerOdbcDriver
 * supplies the driver name that a caller can hand to SqlServerOdbcString.
 */
#include "OdbcConnectString.h"

#include "ConnectionString.h"

#include <QSettings>
#include <QStringList>
#include <algorithm>

namespace zr {

namespace {

// A value already in ODBC braces, every "}" inside them doubled ("{SQL Server}").
bool IsBraced(const QString& value) {
    if (value.size() < 2 || !value.startsWith(u'{') || !value.endsWith(u'}'))
        return false;
    const QStringView inner = QStringView(value).sliced(1, value.size() - 2);
    for (qsizetype i = 0; i < inner.size(); ++i) {
        if (inner[i] != u'}')
            continue;
        // A single "}" would end the value early, so "{a}b}" doesn't count as braced and OdbcValue
        // wraps it whole, as "{{a}}b}}}". In "{a}}b}" the two form a pair, and the step below
        // skips its second half.
        if (i + 1 >= inner.size() || inner[i + 1] != u'}')
            return false;
        ++i;
    }
    return true;
}

} // namespace

QString OdbcValue(const QString& value) {
    if (IsBraced(value))
        return value;
    static const QString special = QStringLiteral(";{}=");
    // Blanks at either end also call for braces, as they could be dropped otherwise: " pw" becomes
    // "{ pw}". An empty value is plain.
    const bool plain =
        std::none_of(value.begin(), value.end(), [](QChar c) { return special.contains(c); }) &&
        value.trimmed() == value;
    if (plain)
        return value;
    QString braced = value;
    braced.replace(u'}', QStringLiteral("}}"));
    return u'{' + braced + u'}';
}

namespace {

QString Item(const QString& key, const QString& value) {
    return key + u'=' + OdbcValue(value);
}

bool Is(const QString& key, const char* name) {
    return key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace

QString MsdasqlOdbcString(const ConnectionString& items) {
    QStringList parts;
    for (const auto& [key, value] : items.Items()) {
        // Keys are compared without regard to case. "Provider=MSDASQL;Data Source=shop;User ID=u1"
        // comes out as "DSN=shop;UID=u1".
        if (Is(key, "Provider") || Is(key, "Connect Timeout") || Is(key, "Connection Timeout") ||
            Is(key, "ReadOnly"))
            continue;
        if (Is(key, "Data Source"))
            parts << Item(QStringLiteral("DSN"), value);
        else if (Is(key, "Initial Catalog"))
            parts << Item(QStringLiteral("DATABASE"), value);
        else if (Is(key, "User ID"))
            parts << Item(QStringLiteral("UID"), value);
        else if (Is(key, "Password"))
            parts << Item(QStringLiteral("PWD"), value);
        else
            parts << Item(key, value);
    }
    return parts.join(u';');
}

QString SqlServerOdbcString(const ConnectionString& items, const QString& driverName) {
    QString braced = driverName;
    // The driver name is put in braces whatever it holds, so only its "}" needs doubling here.
    braced.replace(u'}', QStringLiteral("}}"));
    QStringList parts{QStringLiteral("DRIVER={%1}").arg(braced)};

    // SQL Server names a port after a comma: "host,1433".
    const QString dataSource = items.Value(u"Data Source");
    // The last comma counts: "host,1433" gives SERVER=host and PORT=1433. Without one no PORT is
    // written.
    const qsizetype comma = dataSource.lastIndexOf(u',');
    if (comma < 0) {
        parts << Item(QStringLiteral("SERVER"), dataSource);
    } else {
        parts << Item(QStringLiteral("SERVER"), dataSource.left(comma).trimmed());
        parts << Item(QStringLiteral("PORT"), dataSource.mid(comma + 1).trimmed());
    }
    if (items.Contains(u"Initial Catalog"))
        parts << Item(QStringLiteral("DATABASE"), items.Value(u"Initial Catalog"));

    const QString security = items.Value(u"Integrated Security");
    // With a trusted connection, a User ID or Password among the items is left out.
    if (security.compare(u"SSPI", Qt::CaseInsensitive) == 0 ||
        security.compare(u"true", Qt::CaseInsensitive) == 0) {
        parts << QStringLiteral("Trusted_Connection=Yes");
    } else {
        if (items.Contains(u"User ID"))
            parts << Item(QStringLiteral("UID"), items.Value(u"User ID"));
        if (items.Contains(u"Password"))
            parts << Item(QStringLiteral("PWD"), items.Value(u"Password"));
    }
    return parts.join(u';');
}

QString SqlServerOdbcDriver() {
    // An empty variable counts as unset.
    const QString fromEnvironment = qEnvironmentVariable("ZR_SQLSERVER_ODBC_DRIVER");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QSettings()
        .value(QStringLiteral("Database/SqlServerOdbcDriver"), QStringLiteral("FreeTDS"))
        .toString();
}

} // namespace zr
