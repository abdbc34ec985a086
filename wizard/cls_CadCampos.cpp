/*
 * Works on the field templates in the models database: lists the types a field may take, loads a
 * template's rows, creates templates, and checks and saves their rows. PreencheVetorCampos must
 * run first, because it sets the TipoMetodologia that the numbering, the creation and the starting
 * fields query by. PKeyCampoTemplate picks the template to load or save; CriaTemplate returns a
 * new key without storing it there. SalvarCampos does not call ValidaCampos, so the caller runs
 * that check beforehand.
 */
#include "wizard/cls_CadCampos.h"

#include "data/CStr.h"
#include "data/ErrorReporter.h"
#include "data/ModelsDatabase.h"
#include "data/cls_Database.h"
#include "data/mod_Model.h"
#include "platform/db/Connection.h"
#include "platform/ui/MsgBox.h"

#include <QStringList>

#include <iterator>

namespace {

// CodigoMetodologia 1 to 7: methodology key, caption suffix and user-field type.
struct DadosMetodologia {
    // Matched against meca_tipo_mtdo_fkey and cate_tipo_fkey, and the first part of a template's
    // key.
    const char* chave;
    const char* sufixo;
    // The type PreencheVetorCampos looks for among the rows it reads in order to set
    // TipoNovoCampo.
    const char* tipoUsuario;
};
// An entry's position is the code less one, so the order is fixed. The first two entries are
// equal: both HAZOP codes share one key, and with it their templates and the room for
// kMaxTemplates of them.
constexpr DadosMetodologia kMetodologias[] = {
    {"mtdo0000", " - HAZOP", "esco0015"},      {"mtdo0000", " - HAZOP", "esco0015"},
    {"mtdo0003", " - PHA", "esco0111"},        {"mtdo0004", " - FMEA", "esco0217"},
    {"mtdo0005", " - HACCP", "esco0315"},      {"mtdo0006", " - WHAT-IF", "esco0412"},
    {"mtdo0007", " - CHECK-LIST", "esco0509"},
};

// Gives null for a code outside the table, which the three accessors below turn into an empty
// string. Code 3 reads index 2, the PHA entry.
const DadosMetodologia* Dados(int iMetodologia) {
    if (iMetodologia < 1 || iMetodologia > int(std::size(kMetodologias)))
        return nullptr;
    return &kMetodologias[iMetodologia - 1];
}

// The PHA frequency, severity and risk types are set by the study, never chosen here.
const QStringList kTiposRiscoPha{QStringLiteral("esco0106"), QStringLiteral("esco0107"),
                                 QStringLiteral("esco0108")};

void Informa(const QString& sTexto) {
    zk::ui::MsgBox(sTexto, zk::ui::vbInformation, QString::fromLatin1(zk::ui::kAppTitle));
}

// The one form used both to store sequences and to compare them. PrimeiraSequenciaLivre matches
// stored text against it, so a changed format would make numbers already taken look free.
QString Sequencia(int i) {
    return mod_Model::PreencheZeros(QString::number(i), 2, 1);
}

const QString kLimiteCampos =
    QStringLiteral("Não é possível registrar mais de %1 campos em um modelo.");

} // namespace

QString cls_CadCampos::ChaveMetodologia(int iMetodologia) {
    const DadosMetodologia* d = Dados(iMetodologia);
    return d ? QString::fromLatin1(d->chave) : QString();
}

QString cls_CadCampos::SufixoTitulo(int iMetodologia) {
    const DadosMetodologia* d = Dados(iMetodologia);
    return d ? QString::fromLatin1(d->sufixo) : QString();
}

QString cls_CadCampos::TipoUsuario(int iMetodologia) {
    const DadosMetodologia* d = Dados(iMetodologia);
    return d ? QString::fromLatin1(d->tipoUsuario) : QString();
}

// The members are reset before the query, so a failure or an empty result leaves the list empty
// and not filled with the previous methodology's types. Rows with meca_utilizado = 0 are the types
// offered for choice; those with 1 are the fixed fields AplicarCamposTemplate starts from.
void cls_CadCampos::PreencheVetorCampos(int iMetodologia) {
    Metodologia = iMetodologia;
    TipoMetodologia = ChaveMetodologia(iMetodologia);
    TipoNovoCampo.clear();
    vetTiposCampo.clear();
    cls_Database* db = ModelsDatabase();
    Recordset rst;
    if (!db || !db->OpenRst(rst,
                            QStringLiteral("SELECT * FROM MetodologiaCamposDefault "
                                           " INNER JOIN Tipo ON "
                                           "MetodologiaCamposDefault.meca_tipo_camp_fkey = "
                                           "Tipo.tipo_pkey "
                                           " Where meca_tipo_mtdo_fkey = ? "
                                           " AND meca_utilizado = 0 "
                                           " Order by meca_ordem "),
                            {TipoMetodologia}))
        return;
    const QString sUsuario = TipoUsuario(iMetodologia);
    const bool bPha = iMetodologia == 3;
    for (; !rst->eof(); rst->moveNext()) {
        const QString sChave = CStr(rst->value(QStringLiteral("tipo_pkey")));
        // The user type is noted and still goes into the list. TipoNovoCampo stays empty when the
        // rows do not contain it.
        if (sChave == sUsuario)
            TipoNovoCampo = sChave;
        if (bPha && kTiposRiscoPha.contains(sChave))
            continue;
        vetTiposCampo.append({CStr(rst->value(QStringLiteral("tipo_desc"))), sChave, false});
    }
    rst->close();
}

// bPadrao and bExiste may be null. When given, they are set to false before the first return, so
// they can be read even when there is no database.
QList<LinhaCampo> cls_CadCampos::AplicarCamposTemplate(bool* bPadrao, bool* bExiste) const {
    QList<LinhaCampo> vLinhas;
    if (bPadrao)
        *bPadrao = false;
    if (bExiste)
        *bExiste = false;
    cls_Database* db = ModelsDatabase();
    if (!db)
        return vLinhas;
    Recordset rst;
    if (db->OpenRst(rst,
                    QStringLiteral("SELECT cate_padrao FROM CamposTemplate WHERE cate_pkey = ? "),
                    {PKeyCampoTemplate})) {
        if (bPadrao)
            *bPadrao = rst->value(QStringLiteral("cate_padrao")).toBool();
        if (bExiste)
            *bExiste = true;
    }
    // A query that finds no row can still leave a recordset behind, so it is closed before rst is
    // used again.
    if (rst)
        rst->close();

    if (db->OpenRst(rst,
                    QStringLiteral("SELECT * FROM Campos "
                                   " INNER JOIN Tipo ON Campos.camp_tipo_fkey = Tipo.tipo_pkey "
                                   " WHERE camp_cate_fkey = ? "
                                   " ORDER BY camp_sequen"),
                    {PKeyCampoTemplate})) {
        // The values are positional: caption, type key, fixed flag, type name. camp_utilizado is
        // read into bFixo, from which SalvarCampos writes it back.
        for (; !rst->eof(); rst->moveNext())
            vLinhas.append({CStr(rst->value(QStringLiteral("camp_descri"))),
                            CStr(rst->value(QStringLiteral("tipo_pkey"))),
                            rst->value(QStringLiteral("camp_utilizado")).toBool(),
                            CStr(rst->value(QStringLiteral("tipo_desc")))});
    }
    if (rst)
        rst->close();
    if (!vLinhas.isEmpty())
        return vLinhas;

    // A template without fields starts from the methodology's fixed fields.
    if (db->OpenRst(rst,
                    QStringLiteral("SELECT * FROM Tipo INNER JOIN MetodologiaCamposDefault ON "
                                   "Tipo.tipo_Pkey = MetodologiaCamposDefault.meca_tipo_camp_fkey "
                                   "WHERE MetodologiaCamposDefault.meca_tipo_mtdo_fkey = ? "
                                   "AND MetodologiaCamposDefault.meca_utilizado = 1 "
                                   "ORDER BY MetodologiaCamposDefault.meca_Ordem"),
                    {TipoMetodologia})) {
        // These rows get an empty caption and bFixo set. ValidaCampos refuses them until the
        // caption is filled in, and PodeRemover will not let them be taken out.
        for (; !rst->eof(); rst->moveNext())
            vLinhas.append({QString(), CStr(rst->value(QStringLiteral("tipo_pkey"))), true,
                            CStr(rst->value(QStringLiteral("tipo_desc")))});
    }
    if (rst)
        rst->close();
    return vLinhas;
}

// Expects ascending sequences without repeats, counted from 0. The loop runs while entry and
// position agree and stops at the first gap: stored numbers 0, 1 and 3 give 2. An empty list gives
// 0; an unbroken run of kMaxTemplates entries gives an empty string, meaning there is no room.
QString cls_CadCampos::PrimeiraSequenciaLivre(const QStringList& vSequencias) {
    int i = 0;
    for (const QString& s : vSequencias) {
        if (s != Sequencia(i))
            break;
        ++i;
    }
    return i < kMaxTemplates ? Sequencia(i) : QString();
}

// An empty answer has two meanings that bFalhou tells apart: true when the database, the
// methodology or the query failed, false when the sequences are used up. It starts as true so that
// the early returns count as failures.
QString cls_CadCampos::SequenciaLivre(bool& bFalhou) const {
    bFalhou = true;
    cls_Database* db = ModelsDatabase();
    if (!db || TipoMetodologia.isEmpty())
        return {};
    Recordset rst;
    QStringList vSequencias;
    if (db->OpenRst(rst,
                    QStringLiteral("Select cate_sequen from CamposTemplate "
                                   " Where cate_tipo_fkey = ? "
                                   " Order by cate_sequen "),
                    {TipoMetodologia})) {
        for (; !rst->eof(); rst->moveNext())
            vSequencias.append(CStr(rst->value(QStringLiteral("cate_sequen"))));
    }
    if (!rst)
        return {}; // the query failed; the data layer said why
    rst->close();
    bFalhou = false;
    return PrimeiraSequenciaLivre(vSequencias);
}

bool cls_CadCampos::AceitaNovoTemplate() const {
    bool bFalhou = false;
    if (!SequenciaLivre(bFalhou).isEmpty())
        return true;
    // Error -254 stands for a full list here, so a failed lookup must not be reported under it.
    if (!bFalhou)
        ReportError(-254, QString());
    return false;
}

// Returns the new key, or an empty string on failure. No Campos rows are written, so
// AplicarCamposTemplate finds none for the new key and starts from the fixed fields.
QString cls_CadCampos::CriaTemplate(const QString& sDescricao) const {
    cls_Database* db = ModelsDatabase();
    bool bFalhou = false;
    const QString sSequen = SequenciaLivre(bFalhou);
    if (!db || bFalhou)
        return {};
    if (sSequen.isEmpty()) {
        ReportError(-254, QString());
        return {};
    }
    // Two methodologies with different keys can use the same sequence, because the methodology's
    // key comes first: a template of code 4 begins with mtdo0004.
    const QString sChave = TipoMetodologia + sSequen;
    // cate_padrao is not listed and takes the table's default; SalvarCampos later accepts the
    // template if that column is 0.
    if (!db->sqlExec(QStringLiteral("INSERT INTO CamposTemplate "
                                    "(cate_pkey, cate_tipo_fkey, cate_sequen, cate_descri) "
                                    "VALUES (?, ?, ?, ?)"),
                     {sChave, TipoMetodologia, sSequen, sDescricao})) {
        ReportError(-251, db->Connection().lastError());
        return {};
    }
    return sChave;
}

// Stops at the first fault, from the top row down, and shows one message for it. An empty list
// passes.
bool cls_CadCampos::ValidaCampos(const QList<LinhaCampo>& vLinhas,
                                 const QString& PkeyNovoCampo) const {
    if (vLinhas.size() > kMaxCampos) {
        Informa(kLimiteCampos.arg(kMaxCampos));
        return false;
    }
    for (int r = 0; r < vLinhas.size(); ++r) {
        const LinhaCampo& linha = vLinhas[r];
        if (TrimEspacos(linha.sDescricao).isEmpty()) {
            Informa(QStringLiteral("Preencha a descrição de todos os campos."));
            return false;
        }
        // A row without a type has nothing to be stored under.
        if (TrimEspacos(linha.sTipo).isEmpty()) {
            Informa(QStringLiteral("Selecione o tipo de todos os campos."));
            return false;
        }
        // Each row is compared with those above it, so a pair is tested once. Captions are
        // compared exactly, with case and spaces counting.
        for (int a = 0; a < r; ++a) {
            const LinhaCampo& anterior = vLinhas[a];
            // Rows of type PkeyNovoCampo may repeat, but their captions must still differ.
            if (anterior.sTipo == linha.sTipo && linha.sTipo != PkeyNovoCampo) {
                Informa(QStringLiteral(
                    "Não é possível selecionar dois campos de um mesmo tipo, exceto novos campos"));
                return false;
            }
            if (anterior.sDescricao == linha.sDescricao) {
                Informa(
                    QStringLiteral("Não é possível registrar dois campos com a mesma descrição."));
                return false;
            }
        }
    }
    return true;
}

// Replaces the template's rows as a whole in one transaction: check, delete, insert, commit. A
// step that fails is rolled back, which brings the old rows back. An empty vLinhas is accepted and
// leaves the template without fields.
bool cls_CadCampos::SalvarCampos(const QList<LinhaCampo>& vLinhas) const {
    if (PKeyCampoTemplate.isEmpty()) {
        zk::ui::MsgBox(QStringLiteral("Selecione um modelo para salvar os campos."),
                       zk::ui::vbOKOnly, QString::fromLatin1(zk::ui::kAppTitle));
        return false;
    }
    cls_Database* db = ModelsDatabase();
    if (!db || !db->SetTransation(1))
        return false;
    // Rolls back; bInforma adds the error window for a refusal the data layer did not show.
    const auto desfaz = [db](bool bInforma, const QString& sErro = QString()) {
        db->SetTransation(3);
        if (bInforma)
            ReportError(-251, sErro);
        return false;
    };
    // Checked inside the write: a built-in or vanished template takes no fields.
    Recordset rst;
    const bool bAlteravel = db->OpenRst(rst,
                                        QStringLiteral("SELECT cate_pkey FROM CamposTemplate "
                                                       " WHERE cate_pkey = ? AND Cate_Padrao = 0"),
                                        {PKeyCampoTemplate});
    // A null rst means the query itself failed, which the data layer has already reported; a
    // recordset without a row means the template may not be changed, and that is reported here.
    if (!rst)
        return desfaz(false);
    rst->close();
    if (!bAlteravel)
        return desfaz(true);
    if (vLinhas.size() > kMaxCampos)
        return desfaz(true, kLimiteCampos.arg(kMaxCampos));
    // The old rows go first because a field that keeps its type and place gets the same camp_pkey
    // again, which would clash with the stored one.
    if (!db->sqlExec(QStringLiteral("DELETE FROM Campos WHERE camp_cate_fkey = ? "),
                     {PKeyCampoTemplate}))
        return desfaz(false);
    for (int r = 0; r < vLinhas.size(); ++r) {
        const LinhaCampo& linha = vLinhas[r];
        // Fields are numbered from 1 in list order, whereas templates count from 0.
        // AplicarCamposTemplate sorts by this value, so it is what preserves the order of the
        // rows.
        const QString sSequen = Sequencia(r + 1);
        // The sequence at the end of camp_pkey keeps two rows of the same type apart, as happens
        // with new fields.
        if (!db->sqlExec(QStringLiteral("INSERT INTO Campos (camp_pkey, camp_cate_fkey, "
                                        "camp_tipo_fkey, camp_sequen, camp_descri, "
                                        "camp_utilizado) VALUES (?, ?, ?, ?, ?, ?)"),
                         {PKeyCampoTemplate + linha.sTipo + sSequen, PKeyCampoTemplate, linha.sTipo,
                          sSequen, linha.sDescricao, linha.bFixo ? 1 : 0}))
            return desfaz(false);
    }
    // A failed commit is followed by a rollback, so that the transaction is not left open on the
    // database.
    if (!db->SetTransation(2))
        return desfaz(false);
    return true;
}

// Rows count from 1, row 1 stays where it is, and 0 means no move. With 5 rows, row 3 goes to 2,
// while row 2 gives 0.
int cls_CadCampos::DestinoAcima(int iLinha, int nLinhas) {
    return iLinha > 2 && iLinha <= nLinhas ? iLinha - 1 : 0;
}

// The counterpart of DestinoAcima: with 5 rows, row 4 goes to 5, while rows 1 and 5 give 0.
int cls_CadCampos::DestinoAbaixo(int iLinha, int nLinhas) {
    return iLinha >= 2 && iLinha + 1 <= nLinhas ? iLinha + 1 : 0;
}

bool cls_CadCampos::PodeRemover(const LinhaCampo& linha) {
    if (!linha.bFixo)
        return true;
    Informa(QStringLiteral("Não é possível excluir campos fixos para o estudo."));
    return false;
}

// nLinhas is the count before the addition, so the last row allowed brings the list to exactly
// kMaxCampos, which ValidaCampos and SalvarCampos still accept.
bool cls_CadCampos::PodeAdicionar(int nLinhas) {
    if (nLinhas < kMaxCampos)
        return true;
    Informa(kLimiteCampos.arg(kMaxCampos));
    return false;
}
