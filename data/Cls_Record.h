#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// Value kinds of Cls_Record::Fd (eForcarTipo).
// tcBruto and the format 2 of tcTexto write the value into the statement as it stands: they are
// for values the program itself composes, never for one typed by a user or read from a file.
enum eTipoCampo : int {
    tcBruto = 0,   // the value as text, unchanged
    tcBoolean = 1, // 1 or 0
    tcTexto = 2,   // quoted by eFormato
    tcNumero = 3,  // normalised number, "." as decimal point
    tcData = 4,    // #mm/dd/yyyy hh:mm:ss#
};

// Builds one INSERT or UPDATE statement at a time from typed column values. Raises RuntimeError
// (data/RuntimeError.h) -1001 when no statement is started and -1000 for a value kind it cannot
// write (a text with a NUL character included).
class Cls_Record {
public:
    Cls_Record() = default;

    // Starts an INSERT into sTabela; an unfinished statement is discarded.
    void AddNew(const QString& sTabela);
    // Starts an UPDATE of sTabela; sWhereClausula includes the word "where" or is empty.
    void Edit(const QString& sTabela, const QString& sWhereClausula);
    // Adds column sCampo with the literal of vValor. eFormato (kind 2): 1 quoted, 2 apostrophes
    // doubled without quotes (only for texts the program composes, see eTipoCampo).
    // ForceEmptyToNull (kind 2): a blank text is written as Null.
    void Fd(const QString& sCampo, const QVariant& vValor, int eForcarTipo, int eFormato,
            bool ForceEmptyToNull);
    // Finishes the statement into Sql() and returns the builder to no statement.
    void CreateSQL();
    // The statement finished by the last CreateSQL.
    const QString& Sql() const { return m_sSql; }
    // The same statement with its quoted texts, numbers and Yes/No values as '?' parameters,
    // and those values in order: one text for every row of a kind, so it is prepared once.
    const QString& SqlParametrizado() const { return m_sSqlParametrizado; }
    const QVariantList& Parametros() const { return m_parametros; }

private:
    enum { sqlNenhum = -1, sqlUpdate = 1, sqlInsert = 2 };

    QString Literal(const QVariant& vValor, int eForcarTipo, int eFormato,
                    bool ForceEmptyToNull) const;
    // The value that stands for literal when bound; invalid (kept in the text) for kinds whose
    // literal is an expression.
    static QVariant ValorLigado(const QString& literal, int eForcarTipo, int eFormato);

    int m_eTipoSql = sqlNenhum;
    QString m_sTabela;
    QString m_sWhere;
    QStringList m_campos;
    QStringList m_valores;
    QStringList m_marcas; // '?' or the literal itself, per column
    QVariantList m_ligados;
    QString m_sSql;
    QString m_sSqlParametrizado;
    QVariantList m_parametros;
};
