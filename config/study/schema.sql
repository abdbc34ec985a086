-- Study database: the schema of every model file (zuv*.cfg); a new study is a copy.
-- Text compares without regard to case, as the program expects; only the study
-- password keeps its letter case.

-- Schema version (data/MotivoArquivo.h, kVersaoEsquema): a program refuses a study of a
-- higher version, whose tables or columns it would lose on its next save.
PRAGMA user_version = 1;

CREATE TABLE Estudo (
    estu_Pkey      TEXT PRIMARY KEY COLLATE NOCASE,
    estu_empresa   TEXT COLLATE NOCASE,
    estu_planta    TEXT COLLATE NOCASE,
    estu_Descri    TEXT COLLATE NOCASE,
    estu_tipo_fkey TEXT COLLATE NOCASE,
    estu_senha     TEXT,
    estu_numRel    TEXT COLLATE NOCASE,
    estu_logotipo  BLOB,
    estu_sumario   TEXT COLLATE NOCASE
);

CREATE TABLE Revisao (
    revi_pkey      TEXT PRIMARY KEY COLLATE NOCASE,
    revi_estu_fkey TEXT COLLATE NOCASE,
    revi_sequen    TEXT COLLATE NOCASE,
    revi_Descri    TEXT COLLATE NOCASE,
    revi_obs       TEXT COLLATE NOCASE,
    revi_fechado   BOOLEAN NOT NULL DEFAULT 0,
    revi_dtFechado DATETIME
);

CREATE TABLE setor (
    seto_pkey      TEXT PRIMARY KEY COLLATE NOCASE,
    seto_estu_fkey TEXT COLLATE NOCASE,
    seto_sequen    TEXT COLLATE NOCASE,
    seto_descri    TEXT COLLATE NOCASE,
    seto_docrefe   TEXT COLLATE NOCASE,
    seto_data      DATETIME,
    seto_dataend   DATETIME,
    seto_obs       TEXT COLLATE NOCASE
);

CREATE TABLE setorequipe (
    seeq_Pkey      TEXT PRIMARY KEY COLLATE NOCASE,
    seeq_seto_fkey TEXT COLLATE NOCASE
                   REFERENCES setor (seto_pkey) ON DELETE CASCADE,
    seeq_sequen    TEXT COLLATE NOCASE,
    seeq_nome      TEXT COLLATE NOCASE,
    seeq_cargo     TEXT COLLATE NOCASE,
    seeq_empresa   TEXT COLLATE NOCASE,
    seeq_Tel       TEXT COLLATE NOCASE,
    seeq_Email     TEXT COLLATE NOCASE
);
CREATE INDEX setorequipe_seto ON setorequipe (seeq_seto_fkey);

-- Type catalogue, copied from the models database when a study is created: ships empty.
CREATE TABLE Tipo (
    tipo_Pkey   TEXT PRIMARY KEY COLLATE NOCASE,
    tipo_Tabl   TEXT COLLATE NOCASE,
    tipo_sequen TEXT COLLATE NOCASE,
    tipo_desc   TEXT COLLATE NOCASE
);

-- item_revi_item_fkey points into the previous revision (or at the item itself):
-- a plain text, not a relation.
CREATE TABLE Item (
    item_pkey           TEXT PRIMARY KEY COLLATE NOCASE,
    item_revi_fkey      TEXT COLLATE NOCASE
                        REFERENCES Revisao (revi_pkey) ON DELETE CASCADE,
    item_seto_fkey      TEXT COLLATE NOCASE
                        REFERENCES setor (seto_pkey) ON DELETE CASCADE,
    item_posicao        TEXT COLLATE NOCASE,
    item_revi_item_fkey TEXT COLLATE NOCASE,
    item_Descri         TEXT COLLATE NOCASE,
    item_excluido       BOOLEAN NOT NULL DEFAULT 0
);
-- Serves the renumbering and the revision's queries, by revision.
CREATE INDEX item_revi_seto ON Item (item_revi_fkey, item_seto_fkey);
-- A sector's items in their order, whatever the size of the study; the sector cascade too.
CREATE INDEX item_seto_revi_posicao ON Item (item_seto_fkey, item_revi_fkey, item_posicao);
-- The renumbering after a save walks a revision's live items in key order from here alone.
CREATE INDEX item_revi_pkey ON Item (item_revi_fkey, item_pkey, item_excluido, item_Descri);

-- Cells go with their item: the worksheet save deletes items and inserts the
-- cells again under the same keys.
CREATE TABLE ItemConteudo (
    itco_Pkey           TEXT PRIMARY KEY COLLATE NOCASE,
    itco_item_Fkey      TEXT COLLATE NOCASE
                        REFERENCES Item (item_pkey) ON DELETE CASCADE,
    itco_esco_Fkey      TEXT COLLATE NOCASE,
    itco_descri         TEXT COLLATE NOCASE,
    itco_revi_itco_Fkey TEXT COLLATE NOCASE
);
CREATE INDEX itemconteudo_item ON ItemConteudo (itco_item_Fkey);
CREATE INDEX itemconteudo_esco ON ItemConteudo (itco_esco_Fkey);

-- Parameter and guide word of a deviation cell; goes with the cell (and so with the item).
CREATE TABLE GuiaDesvioPerigo (
    gudp_pkey             TEXT PRIMARY KEY COLLATE NOCASE,
    gudp_itco_fkey        TEXT COLLATE NOCASE
                          REFERENCES ItemConteudo (itco_Pkey) ON DELETE CASCADE,
    gudp_guia_Parametro   TEXT COLLATE NOCASE,
    gudp_guia_PalavraGuia TEXT COLLATE NOCASE
);
CREATE INDEX guiadesvioperigo_itco ON GuiaDesvioPerigo (gudp_itco_fkey);

CREATE TABLE EstudoColuna (
    esco_pkey      TEXT PRIMARY KEY COLLATE NOCASE,
    esco_estu_Fkey TEXT COLLATE NOCASE,
    esco_sequen    TEXT COLLATE NOCASE,
    esco_Descri    TEXT COLLATE NOCASE,
    esco_tipo_fkey TEXT COLLATE NOCASE
);
CREATE INDEX estudocoluna_tipo ON EstudoColuna (esco_tipo_fkey);

-- Column widths and header height of the worksheet grids, in twips.
CREATE TABLE EstudoColunaTamanhos (
    esct_pkey         TEXT PRIMARY KEY COLLATE NOCASE,
    esct_esco_fkey    TEXT COLLATE NOCASE,
    esct_tipo_fkey    TEXT COLLATE NOCASE,
    esct_Width_Value  DOUBLE,
    esct_Height_Value DOUBLE
);

-- Study flags by key; the rows ship with the model file and are only updated.
CREATE TABLE Setting (
    sett_pkey   TEXT PRIMARY KEY COLLATE NOCASE,
    sett_descri TEXT COLLATE NOCASE,
    sett_value  TEXT COLLATE NOCASE
);

-- Guide banks of the guided columns, their entries, the categories of the frequency,
-- severity and risk columns and the risk matrix: written once, when the study is created.
-- A bank goes with its column, an entry with its bank, a matrix cell with its categories.
CREATE TABLE Guia (
    guia_Pkey      TEXT PRIMARY KEY COLLATE NOCASE,
    guia_esco_fkey TEXT COLLATE NOCASE
                   REFERENCES EstudoColuna (esco_pkey) ON DELETE CASCADE,
    guia_sequen    TEXT COLLATE NOCASE,
    guia_descri    TEXT COLLATE NOCASE
);
CREATE INDEX guia_esco ON Guia (guia_esco_fkey);

CREATE TABLE GuiaItem (
    guit_Pkey      TEXT PRIMARY KEY COLLATE NOCASE,
    guit_guia_fkey TEXT COLLATE NOCASE
                   REFERENCES Guia (guia_Pkey) ON DELETE CASCADE,
    guit_sequen    TEXT COLLATE NOCASE,
    guit_Descri    TEXT COLLATE NOCASE
);
CREATE INDEX guiaitem_guia ON GuiaItem (guit_guia_fkey);

CREATE TABLE ColunaCategorias (
    coca_pkey      TEXT PRIMARY KEY COLLATE NOCASE,
    coca_esco_fkey TEXT COLLATE NOCASE
                   REFERENCES EstudoColuna (esco_pkey) ON DELETE CASCADE,
    coca_cate      TEXT COLLATE NOCASE,
    coca_deno      TEXT COLLATE NOCASE,
    coca_descri    TEXT COLLATE NOCASE
);
CREATE INDEX colunacategorias_esco ON ColunaCategorias (coca_esco_fkey, coca_cate);
CREATE INDEX colunacategorias_cate ON ColunaCategorias (coca_cate);

CREATE TABLE MatrizRisco (
    mari_Pkey           TEXT PRIMARY KEY COLLATE NOCASE,
    mari_freq_coca_fkey TEXT COLLATE NOCASE
                        REFERENCES ColunaCategorias (coca_pkey) ON DELETE CASCADE,
    mari_seve_coca_fkey TEXT COLLATE NOCASE
                        REFERENCES ColunaCategorias (coca_pkey) ON DELETE CASCADE,
    mari_risc_coca_fkey TEXT COLLATE NOCASE
                        REFERENCES ColunaCategorias (coca_pkey) ON DELETE CASCADE
);
CREATE INDEX matrizrisco_freq_seve ON MatrizRisco (mari_freq_coca_fkey, mari_seve_coca_fkey);
CREATE INDEX matrizrisco_seve ON MatrizRisco (mari_seve_coca_fkey);
CREATE INDEX matrizrisco_risc ON MatrizRisco (mari_risc_coca_fkey);
