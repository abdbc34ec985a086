// Every whole-file write of a study (a new study, a save-as, a compaction, the model copy of a new
// file) puts the file that takes the study's name on disk before the rename, and the rename after
// it: a power cut right after the operation loses neither the data nor the new name.
#include "data/cls_Estudo.h"
#include "data/mod_Model.h"
#include "methodologies/hazop/cls_Hazop.h"
#include "tests/methodologies_hazop/DefinicaoHazop.h"
#include "tests/support/RegistroDeDisco.h"
#include "tests/support/ZuvFixture.h"
#include "wizard/CriacaoEstudo.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class SubstituicaoNoDisco : public zk::test::ZuvFixture {
protected:
    void SetUp() override {
        ZuvFixture::SetUp();
        gEstudo->Estudo_HAZOP = std::make_shared<cls_Hazop>();
    }
};

TEST_F(SubstituicaoNoDisco, EveryWholeFileWriteOfAStudyPutsItsDataAndItsRenameOnDisk) {
    const QString estudo = CreateStudy("estudo.zuv", 2, {"Setor A"});
    const struct {
        const char* caso;
        QString alvo;
        std::function<bool()> faz;
    } casos[] = {
        {"a new study from the wizard", folder.file("novo.zuv"),
         [&] {
             return mod_CriacaoEstudo::CriaArquivoEstudo(
                 folder.file("novo.zuv"), 2, zk::test::DefinicaoHazop(), {true, true, true}, {});
         }},
        {"a save-as", folder.file("copia.zuv"),
         [&] {
             return gEstudo->AbrirEstudo(estudo) &&
                    gEstudo->DuplicaArquivo(folder.file("copia.zuv"));
         }},
        {"a compaction", estudo,
         [&] {
             gEstudo->FecharEstudo();
             return mod_Model::CompactaBanco(estudo);
         }},
        {"the model copy of a new file", folder.file("modelo.zuv"),
         [&] { return gEstudo->CriaArquivo(folder.file("modelo.zuv"), 2); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const zk::test::RegistroDeDisco registro;
        ASSERT_TRUE(c.faz());
        EXPECT_EQ(registro.FaltaNoDisco(c.alvo).toStdString(), "");
    }
    EXPECT_EQ(ui.lastPrompt(), "");
}

} // namespace
