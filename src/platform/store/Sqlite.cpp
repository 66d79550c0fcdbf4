#include "platform/store/Sqlite.h"

#include <QFile>

#include <sqlite3.h>

Sqlite::Sqlite(const QString& path)
{
    m_open = note(sqlite3_open(QFile::encodeName(path).constData(), &m_handle)) == SQLITE_OK;
}

Sqlite::~Sqlite()
{
    sqlite3_close_v2(m_handle);
}

Sqlite::Statement Sqlite::query(const QString& sql, const QVariantList& values)
{
    sqlite3_stmt* prepared = nullptr;
    if (m_open)
        note(sqlite3_prepare_v2(m_handle, sql.toUtf8().constData(), -1, &prepared, nullptr));
    Statement statement(*this, prepared);
    for (int index = 0; prepared && index < values.size(); ++index)
        statement.bind(index + 1, values[index]);
    return statement;
}

bool Sqlite::run(const QString& sql, const QVariantList& values)
{
    Statement statement = query(sql, values);
    while (statement.nextRow()) {
    }
    return statement.isDone();
}

int Sqlite::note(int result)
{
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        m_error = sqlite3_errstr(result);
    m_damaged = m_damaged || result == SQLITE_CORRUPT || result == SQLITE_NOTADB;
    return result;
}

Sqlite::Statement::Statement(Sqlite& database, sqlite3_stmt* statement)
    : m_database(database)
    , m_statement(statement, sqlite3_finalize)
    , m_result(statement ? SQLITE_ROW : SQLITE_ERROR)
{
}

void Sqlite::Statement::bind(int parameter, const QVariant& value)
{
    if (value.typeId() == QMetaType::QString) {
        const QByteArray text = value.toString().toUtf8();
        sqlite3_bind_text(m_statement.get(), parameter, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    } else if (value.typeId() == QMetaType::QByteArray) {
        const QByteArray blob = value.toByteArray();
        sqlite3_bind_blob(m_statement.get(), parameter, blob.constData(), int(blob.size()), SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_int64(m_statement.get(), parameter, value.toLongLong());
    }
}

bool Sqlite::Statement::nextRow()
{
    if (m_result == SQLITE_ROW)
        m_result = m_database.note(sqlite3_step(m_statement.get()));
    return m_result == SQLITE_ROW;
}

bool Sqlite::Statement::isDone() const
{
    return m_result == SQLITE_DONE;
}

qint64 Sqlite::Statement::integer(int column) const
{
    return sqlite3_column_int64(m_statement.get(), column);
}

QString Sqlite::Statement::text(int column) const
{
    return QString::fromUtf8(bytes(column));
}

QByteArray Sqlite::Statement::bytes(int column) const
{
    const auto* data = static_cast<const char*>(sqlite3_column_blob(m_statement.get(), column));
    return {data, sqlite3_column_bytes(m_statement.get(), column)};
}
