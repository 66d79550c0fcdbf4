#pragma once

#include <QString>
#include <QVariantList>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

/// One connection to an SQLite database, closed with this object.
class Sqlite {
public:
    /// A prepared statement. One that could not be prepared yields no row and is never done.
    class Statement {
    public:
        /// Steps on; false at the end and after an error.
        bool nextRow();
        bool isDone() const;

        qint64 integer(int column) const;
        QString text(int column) const;
        QByteArray bytes(int column) const;

    private:
        friend class Sqlite;
        Statement(Sqlite& database, sqlite3_stmt* statement);
        void bind(int parameter, const QVariant& value);

        Sqlite& m_database;
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_statement;
        int m_result;
    };

    /// Creates the file when it is missing.
    explicit Sqlite(const QString& path);
    ~Sqlite();
    Q_DISABLE_COPY_MOVE(Sqlite)

    bool isOpen() const { return m_open; }
    /// Whether a statement has found the file to be no database, or a broken one.
    bool isDamaged() const { return m_damaged; }
    /// Why the latest statement that failed did so.
    QString error() const { return m_error; }

    /// Binds texts as text, byte arrays as blobs and everything else as an integer.
    Statement query(const QString& sql, const QVariantList& values = {});
    /// Runs one statement to its end.
    bool run(const QString& sql, const QVariantList& values = {});

private:
    int note(int result);

    sqlite3* m_handle = nullptr;
    QString m_error;
    bool m_open;
    bool m_damaged = false;
};
