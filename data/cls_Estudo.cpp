/*
 * Manages the study in use: creating its file from a template, checking, opening, duplicating and
 * closing it, and guarding it with a password. ConfereArquivo tests a file on a connection of its
 * own, which AbrirEstudo can then take over, so the present study can stay open until the new file
 * has passed. Opening reads the type key from the estudo table, which sets m_EstudoAtual, and that
 * code picks the methodology object. The methods share Database, m_FileName and that code.
 * Failures reach the user through ReportError or Aviso, or are left as a reason for the caller.
 */
#include "data/cls_Estudo.h"

#include "data/CStr.h"
#include "data/ErrorReporter.h"
#include "data/EstudoInterno.h"
#include "data/MainWindowHook.h"
#include "data/MethodologyFactory.h"
#include "data/MotivoArquivo.h"
#include "data/PasswordPrompt.h"
#include "data/RuntimeError.h"
#include "data/SenhaEstudo.h"
#include "data/mod_Model.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseKey.h"
#include "platform/db/Recordset.h"
#include "platform/folder/ProgramFolder.h"
#include "platform/folder/WholeCopy.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/UiHandler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::unique_ptr<cls_Estudo> gEstudo;

using namespace estudo_interno;

namespace {

// One row ties together the code used in memory, the key stored in estu_tipo_fkey and the template
// a new file is copied from. Two codes may share a template, as 1 and 2 do with zuv.cfg, so the
// file name does not tell the methodology.
struct Metodologia {
    int codigo;
    const char* nome;
    const char* chave;
    const char* modelo;
};

constexpr Metodologia kMetodologias[] = {
    {1, "HAZOP baseado no conhecimento", "mtdo0001", "zuv.cfg"},
    {2, "HAZOP tradicional", "mtdo0002", "zuv.cfg"},
    {3, "PHA", "mtdo0003", "zuv-PHA.cfg"},
    {4, "FMEA", "mtdo0004", "zuv-FMEA.cfg"},
    {5, "HACCP", "mtdo0005", "zuv-HACCP.cfg"},
    {6, "WHAT-IF", "mtdo0006", "zuv-WhatIf.cfg"},
    {7, "CHECK-LIST", "mtdo0007", "zuv-CheckList.cfg"},
};

// The methodology a study's type key names; none for a key this version does not know.
const Metodologia* PorChave(const QString& tipo) {
    for (const Metodologia& m : kMetodologias)
        if (tipo == QLatin1String(m.chave))
            return &m;
    return nullptr;
}

const Metodologia* PorCodigo(int codigo) {
    for (const Metodologia& m : kMetodologias)
        if (m.codigo == codigo)
            return &m;
    return nullptr;
}

// Replaces the file at sPath by a whole copy of source: written beside it under another name and
// renamed over it, so it is never half a file. A new file gets the user's umask, an existing one
// keeps its own bits; the copy is never more open than that from its first byte.
bool CopiaArquivo(const QString& source, const QString& sPath, QString& erro, bool& discoCheio) {
    // discoCheio is written only when the copy itself fails, so the caller must set it to false
    // first.
    const QString target = mod_Model::DestinoDaGravacao(sPath, erro);
    if (target.isEmpty())
        return false;
    const QString parcial = mod_Model::CaminhoParcial(target);
    const zk::folder::CopyNote nota({parcial});
    zk::folder::CopyFailure falha;
    if (zk::folder::copyWhole(source, target, parcial, mod_Model::ModoDoArquivo(target), &falha))
        return true;
    erro = falha.text;
    discoCheio = mod_Model::FaltouEspaco(falha);
    return false;
}

// Paths that name one file, whether or not the second exists yet.
bool MesmoArquivo(const QString& a, const QString& b) {
    auto normal = [](const QString& p) {
        // Existing files compare by canonical path, so a link and its target are one file. That
        // path is empty for a file not there yet, and then the cleaned absolute path stands in:
        // /dados/a/../x becomes /dados/x.
        const QFileInfo info(p);
        const QString canonical = info.canonicalFilePath();
        return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
    };
    return normal(a) == normal(b);
}

} // namespace

void estudo_interno::Aviso(const QString& sTexto) {
    zk::ui::MsgBox(sTexto, zk::ui::vbOKOnly | zk::ui::vbExclamation,
                   QLatin1String(zk::ui::kAppTitle));
}

void estudo_interno::AvisaFalhaDeGravacao(const QString& sPath, const QString& erro,
                                          bool discoCheio) {
    if (discoCheio)
        Aviso(MotivoArquivo::DiscoCheio(sPath));
    else
        ReportError(-101, erro);
}

bool estudo_interno::EmTransacao(cls_Database& db, const std::function<bool()>& body) {
    // The body runs only inside an open transaction. Returning false undoes its work without a
    // report from here, while a RuntimeError is rolled back first and then reported, so that the
    // report does not hold the transaction open.
    if (!db.SetTransation(1))
        return false;
    try {
        if (!body()) {
            db.SetTransation(3);
            return false;
        }
    } catch (const RuntimeError& e) {
        db.SetTransation(3);
        ReportError(e.Number, e.Description);
        return false;
    }
    // A refused commit can leave the transaction open, for instance on a busy file, so it is
    // rolled back before the next one begins.
    if (!db.SetTransation(2)) {
        db.SetTransation(3);
        return false;
    }
    return true;
}

cls_Estudo::cls_Estudo() = default;

cls_Estudo::~cls_Estudo() = default;

void cls_Estudo::SetEstudoAtual(int codigo) {
    // Codes 1 and 2 share the type mtdo0000, although RetornaMetodologiaPkey gives mtdo0001 and
    // mtdo0002 for them. Code 4 gives mtdo0004; 0 or 9 gives an empty type, with the number still
    // kept in m_EstudoAtual.
    m_EstudoAtual = codigo;
    if (codigo == 1 || codigo == 2)
        m_TipoEstudoAtual = QStringLiteral("mtdo0000");
    else if (codigo >= 3 && codigo <= 7)
        m_TipoEstudoAtual = QStringLiteral("mtdo000") + QString::number(codigo);
    else
        m_TipoEstudoAtual.clear();
}

QString cls_Estudo::RetornaMetodologiaPkey() const {
    const Metodologia* m = PorCodigo(m_EstudoAtual);
    return m ? QString::fromLatin1(m->chave) : QString();
}

QString cls_Estudo::RetornaDescricaoMetodologia() const {
    const Metodologia* m = PorCodigo(m_EstudoAtual);
    return m ? QString::fromUtf8(m->nome) : QString();
}

bool cls_Estudo::CriaArquivo(const QString& sFile, int Tipo) {
    const Metodologia* m = PorCodigo(Tipo);
    if (!m) {
        ReportError(-101, QStringLiteral("Tipo de estudo inválido: ") + QString::number(Tipo));
        return false;
    }
    const QString modelo =
        zk::folder::findFileNoCase(zk::folder::configFolder(), QString::fromLatin1(m->modelo));
    QString erro;
    if (!QFileInfo(modelo).isFile()) {
        ReportError(-101, QStringLiteral("Arquivo não encontrado: ") + modelo);
        return false;
    }
    bool discoCheio = false;
    if (!CopiaArquivo(modelo, sFile, erro, discoCheio)) {
        AvisaFalhaDeGravacao(sFile, erro, discoCheio);
        return false;
    }
    return true;
}

std::unique_ptr<zk::db::Connection> cls_Estudo::ConfereArquivo(const QString& sFileName,
                                                               QString& sMotivo) {
    // Null comes with a reason in sMotivo; a connection comes back open with sMotivo empty.
    // Database is not touched, as the test uses a connection of its own.
    sMotivo.clear();
    mod_Model::RemoveSobrasDoArquivo(sFileName);
    auto conn = std::make_unique<zk::db::Connection>();
    if (!conn->open(sFileName, zk::db::databaseKey())) {
        sMotivo = MotivoArquivo::Abertura(*conn, sFileName);
        return nullptr;
    }
    if (VersaoDoArquivo(*conn) > MotivoArquivo::kVersaoEsquema) {
        sMotivo = MotivoArquivo::VersaoMaisNova(sFileName);
        return nullptr;
    }
    // It would open, but not one of its saves could succeed.
    sMotivo = MotivoArquivo::NomeLongo(sFileName);
    if (!sMotivo.isEmpty())
        return nullptr;
    // Without a known methodology no window can show the study: refused here, before the
    // open study is closed for it.
    auto rst = conn->query(QStringLiteral("select estu_tipo_fkey from Estudo"));
    const bool estudo = rst && !rst->eof() && PorChave(rst->value(0).toString());
    // The statement ends here, so none is pending on the connection handed back.
    rst.reset();
    if (!estudo) {
        sMotivo = MotivoArquivo::NaoEhEstudo(sFileName);
        return nullptr;
    }
    return conn;
}

int cls_Estudo::VersaoDoArquivo(zk::db::Connection& conn) {
    auto rst = conn.query(QStringLiteral("PRAGMA user_version"));
    return rst && !rst->eof() ? rst->value(0).toInt() : 0;
}

bool cls_Estudo::AbreArquivoDados(const QString& sFileName) {
    return AbreArquivoDados(sFileName, nullptr);
}

bool cls_Estudo::AbreArquivoDados(const QString& sFileName,
                                  std::unique_ptr<zk::db::Connection> conferida) {
    if (!Database)
        Database = std::make_unique<cls_Database>();
    else
        Database->CloseDB();
    m_MotivoRecusa.clear();
    // A checked connection is already open, and ConfereArquivo called RemoveSobrasDoArquivo before
    // opening it, so both steps are skipped.
    if (conferida) {
        Database->Adota(std::move(conferida));
    } else {
        mod_Model::RemoveSobrasDoArquivo(sFileName);
        if (!Database->OpenDB(sFileName)) {
            m_FileName.clear();
            m_MotivoRecusa = MotivoArquivo::Abertura(Database->Connection(), sFileName);
            ReportError(-1020, QString());
            return false;
        }
    }
    // Tables and columns this version does not know would be lost by its next save.
    if (VersaoDoArquivo(Database->Connection()) > MotivoArquivo::kVersaoEsquema) {
        Database->CloseDB();
        m_FileName.clear();
        m_MotivoRecusa = MotivoArquivo::VersaoMaisNova(sFileName);
        return false;
    }
    m_FileName = sFileName;
    Recordset rst;
    // OpenRst is false for a missing row as well as for a failed query, so a file without the row
    // '1' is refused.
    if (!Database->OpenRst(rst, QStringLiteral("select * from estudo where estu_pkey = '1'")))
        return false;
    rst->close();
    DefineMetodologiaDoArquivo();
    return true;
}

void cls_Estudo::DefineMetodologiaDoArquivo() {
    const QString tipo =
        Database->GetField(QStringLiteral("estu_tipo_fkey"), QStringLiteral("estudo"), QString());
    if (const Metodologia* m = PorChave(tipo))
        SetEstudoAtual(m->codigo);
}

bool cls_Estudo::AbrirEstudo(const QString& sFileName) {
    return AbrirEstudo(sFileName, nullptr);
}

bool cls_Estudo::AbrirEstudo(const QString& sFileName,
                             std::unique_ptr<zk::db::Connection> conferida) {
    // The data file comes first because reading it sets m_EstudoAtual, which the factory call
    // needs.
    if (!AbreArquivoDados(sFileName, std::move(conferida)))
        return false;
    return CreateMethodologyObject(*this, m_EstudoAtual);
}

void cls_Estudo::FecharEstudo() {
    // The close may compact the study: nothing done meanwhile acts on the window it leaves.
    zk::ui::TrabalhoLongo trabalho;
    MainWindowHook* janela = MainWindow();
    if (janela)
        janela->ControlaMenu(2);
    if (Database)
        Database->CloseDB();
    SetEstudoAtual(0);
    // A sector key means nothing in the next study.
    m_PkeySetor.clear();
    // Compaction comes after CloseDB, when this object's connection no longer holds the file.
    // m_FileName is still needed for it and, unlike in EsqueceEstudo, is not cleared.
    mod_Model::CompactaBanco(m_FileName);
    if (janela)
        janela->ClearCustomToolbar();
    CopyItem(QString(), QString(), 0);
    zk::ui::DoEvents();
}

void cls_Estudo::EsqueceEstudo() {
    // The short way out, used after a refused password: no compaction and no call to the window,
    // but the file name goes too.
    if (Database)
        Database->CloseDB();
    SetEstudoAtual(0);
    m_PkeySetor.clear();
    m_FileName.clear();
    CopyItem(QString(), QString(), 0);
}

bool cls_Estudo::DuplicaArquivo(const QString& sNewFileName) {
    // The copy is built under a temporary name, renamed into place and then opened, so on success
    // the current study is the new file and no longer the original. Each check before that returns
    // with the original still open.
    if (!Database || !Database->Connected() || m_FileName.isEmpty()) {
        ReportError(-101, QStringLiteral("Não há estudo aberto."));
        return false;
    }
    if (MesmoArquivo(sNewFileName, m_FileName)) {
        ReportError(-101, QStringLiteral("O arquivo de destino é o próprio arquivo do estudo."));
        return false;
    }
    if (const QString longo = MotivoArquivo::NomeLongo(sNewFileName); !longo.isEmpty()) {
        Aviso(longo);
        return false;
    }
    // A compacted copy taken by the engine: consistent even if the file is being written.
    // It has the study's bits; over an existing file, never more open than that file was.
    QString erro;
    const QString destino = mod_Model::DestinoDaGravacao(sNewFileName, erro);
    if (destino.isEmpty()) {
        Aviso(erro);
        return false;
    }
    const QString parcial = mod_Model::CaminhoParcial(destino);
    // SQLite will not vacuum into a file that already has content, so a leftover partial copy must
    // go first.
    QFile::remove(parcial);
    // A kill before the rename leaves the copy to the next start, not in the user's folder.
    const zk::folder::CopyNote nota({parcial});
    const int estudo = mod_Model::ModoDoArquivo(m_FileName);
    const int existente = mod_Model::ModoDoArquivo(destino);
    // Only bits that both files have survive: a study with 0644 over a file with 0600 gives 0600.
    // A negative value stands for no mode, and then the study's own is used.
    const int modo = existente >= 0 && estudo >= 0 ? (estudo & existente) : estudo;
    if (!Database->Connection().vacuumInto(parcial, modo)) {
        QFile::remove(parcial);
        AvisaFalhaDeGravacao(sNewFileName, Database->Connection().lastError(),
                             Database->Connection().lastErrorWasDiskFull());
        return false;
    }
    zk::folder::CopyFailure falha;
    if (!zk::folder::putInPlace(parcial, destino, &falha)) {
        AvisaFalhaDeGravacao(sNewFileName, falha.text, mod_Model::FaltouEspaco(falha));
        return false;
    }
    return AbreArquivoDados(sNewFileName);
}

QString cls_Estudo::GetPassword() {
    if (!Database || !Database->Connected())
        return {};
    return Database->GetField(QStringLiteral("estu_senha"), QStringLiteral("estudo"), QString());
}

bool cls_Estudo::ConfereSenha(const QString& sSenha) {
    const QString armazenada = GetPassword();
    // Confere refuses an empty stored value, so a study without a password is settled here: an
    // empty entry matches an empty value and other text does not.
    if (TrimEspacos(armazenada).isEmpty())
        return sSenha == armazenada;
    return SenhaEstudo::Confere(sSenha, armazenada);
}

bool cls_Estudo::NewPassword(const QString& sPwd) {
    if (!Database || !Database->Connected())
        return false;
    // A password of spaces only would be taken for none when the study opens.
    QString armazenada;
    // A blank sPwd keeps armazenada empty and so removes the password. A failed hash is empty as
    // well and has to stop here, or it would be written as no password.
    if (!TrimEspacos(sPwd).isEmpty()) {
        armazenada = SenhaEstudo::Hash(sPwd);
        if (armazenada.isEmpty()) {
            ReportError(-1, QStringLiteral("Não foi possível proteger a senha."));
            return false;
        }
    }
    try {
        Cls_Record& r = Database->Record;
        r.Edit(QStringLiteral("estudo"), QString());
        r.Fd(QStringLiteral("estu_senha"), armazenada, tcTexto, 1, false);
        r.CreateSQL();
        // r.Sql() goes in unchanged, so sqlExec can recognise it and run the builder's bound form.
        return Database->sqlExec(r.Sql());
    } catch (const RuntimeError& e) {
        ReportError(e.Number, e.Description);
        return false;
    }
}

void cls_Estudo::RenovaSenha(const QString& sDigitada, const QString& sArmazenada) {
    // Call it only with text that Confere has accepted, since its hash replaces the stored value.
    // A hash of 120000 rounds is below the present 600000 and is renewed; one of 600000 is left
    // alone. Writing through the connection rather than sqlExec keeps a failure from showing the
    // SQL error box.
    if (!SenhaEstudo::PrecisaRenovar(sArmazenada))
        return;
    const QString hash = SenhaEstudo::Hash(sDigitada);
    // The entry stands whether or not the stronger hash could be written; the next entry
    // tries again.
    if (!hash.isEmpty())
        Database->Connection().exec(QStringLiteral("update estudo set estu_senha = ?"), {hash});
}

bool cls_Estudo::VerifyPassword() {
    const QString armazenada = GetPassword();
    if (TrimEspacos(armazenada).isEmpty())
        return true;
    // Three wrong entries and a cancelled prompt end in the same message and refusal. The stored
    // value is read once, before the loop, and each entry is checked against it.
    for (int tentativa = 0; tentativa < 3; ++tentativa) {
        QString digitada;
        if (!PromptStudyPassword(digitada))
            break;
        if (SenhaEstudo::Confere(digitada, armazenada)) {
            RenovaSenha(digitada, armazenada);
            return true;
        }
    }
    zk::ui::MsgBox(QStringLiteral("A senha informada não é correta!"),
                   zk::ui::vbOKOnly | zk::ui::vbInformation, QLatin1String(zk::ui::kAppTitle));
    // Nothing may act on a study whose password was refused.
    EsqueceEstudo();
    return false;
}
