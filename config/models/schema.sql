-- Models database ModelsZUV.cfg: application settings, templates, user data and
-- recent files. Text compares without regard to case, as the program expects.

-- Schema version, stamped as in every model file (data/MotivoArquivo.h, kVersaoEsquema).
PRAGMA user_version = 1;

-- Application settings, read by 2-digit key or by name; the rows ship with the
-- database and are only updated.
CREATE TABLE Setting (
    sett_pkey   TEXT PRIMARY KEY COLLATE NOCASE,
    sett_descri TEXT UNIQUE COLLATE NOCASE,
    sett_value  TEXT COLLATE NOCASE
);

-- Type catalogue, copied into every new study.
CREATE TABLE tipo (
    tipo_Pkey   TEXT PRIMARY KEY COLLATE NOCASE,
    tipo_Tabl   TEXT COLLATE NOCASE,
    tipo_sequen TEXT COLLATE NOCASE,
    tipo_desc   TEXT COLLATE NOCASE
);

-- Recent files (at most four rows). A path found in another letter case is the same file.
CREATE TABLE files (
    file_pkey TEXT PRIMARY KEY COLLATE NOCASE,
    file_path TEXT COLLATE NOCASE,
    file_data DATETIME
);

-- Guide templates; gute_padrao marks the shipped defaults, new templates take the default.
CREATE TABLE GuiaTemplate (
    gute_pkey      TEXT PRIMARY KEY COLLATE NOCASE,
    gute_tipo_fkey TEXT COLLATE NOCASE,
    gute_sequen    TEXT COLLATE NOCASE,
    gute_descri    TEXT COLLATE NOCASE,
    gute_padrao    BOOLEAN NOT NULL DEFAULT 0
);

-- Field templates and their fields; deleting a template deletes its fields.
CREATE TABLE CamposTemplate (
    cate_pkey      TEXT PRIMARY KEY COLLATE NOCASE,
    cate_tipo_fkey TEXT COLLATE NOCASE,
    cate_sequen    TEXT COLLATE NOCASE,
    cate_descri    TEXT COLLATE NOCASE,
    Cate_Padrao    BOOLEAN NOT NULL DEFAULT 0
);

CREATE TABLE Campos (
    camp_pkey      TEXT PRIMARY KEY COLLATE NOCASE,
    camp_cate_fkey TEXT COLLATE NOCASE
                   REFERENCES CamposTemplate (cate_pkey) ON DELETE CASCADE,
    camp_tipo_fkey TEXT COLLATE NOCASE,
    camp_sequen    TEXT COLLATE NOCASE,
    camp_descri    TEXT COLLATE NOCASE,
    camp_utilizado BOOLEAN NOT NULL DEFAULT 0
);
CREATE INDEX campos_cate ON Campos (camp_cate_fkey);

-- Guide templates, their lists and the methodologies' field types ------------------------

-- Entries of the lists of a guide template; degu_tipo_fkey names the list. An entry goes
-- with its template.
CREATE TABLE DefaultGuias (
    degu_pkey      TEXT PRIMARY KEY COLLATE NOCASE,
    degu_tipo_fkey TEXT COLLATE NOCASE,
    degu_sequen    TEXT COLLATE NOCASE,
    degu_gute_fkey TEXT COLLATE NOCASE
                   REFERENCES GuiaTemplate (gute_pkey) ON DELETE CASCADE,
    degu_descri    TEXT COLLATE NOCASE
);
CREATE INDEX defaultguias_gute ON DefaultGuias (degu_gute_fkey, degu_tipo_fkey);

-- Suggested categories of a new study: "fr" frequency, "se" severity, "ri" risk, "fa" FMEA
-- failure categories; deca_pkey is the kind followed by the code.
CREATE TABLE DefaultCategorias (
    deca_pkey  TEXT PRIMARY KEY COLLATE NOCASE,
    deca_colun TEXT COLLATE NOCASE,
    deca_cate  TEXT COLLATE NOCASE,
    deca_deno  TEXT COLLATE NOCASE,
    deca_desc  TEXT COLLATE NOCASE
);

-- Field types each methodology offers, in their order; meca_utilizado marks a fixed field.
CREATE TABLE MetodologiaCamposDefault (
    meca_pkey           TEXT PRIMARY KEY COLLATE NOCASE,
    meca_tipo_mtdo_fkey TEXT COLLATE NOCASE,
    meca_tipo_camp_fkey TEXT COLLATE NOCASE,
    meca_utilizado      BOOLEAN NOT NULL DEFAULT 0,
    meca_ordem          INTEGER
);
CREATE INDEX metodologiacamposdefault_mtdo
    ON MetodologiaCamposDefault (meca_tipo_mtdo_fkey, meca_ordem);

-- ---------------------------------------------------------------------------------------------
-- Team and cost analysis
-- ---------------------------------------------------------------------------------------------

-- The global member list: no key, rows may repeat; blank fields are Null.
CREATE TABLE ListaMembros (
    lime_Nome    TEXT COLLATE NOCASE,
    lime_Cargo   TEXT COLLATE NOCASE,
    lime_empresa TEXT COLLATE NOCASE,
    lime_tel     TEXT COLLATE NOCASE,
    lime_email   TEXT COLLATE NOCASE
);
CREATE INDEX listamembros_nome ON ListaMembros (lime_Nome);

-- Cost analyses; deleting one deletes its items.
CREATE TABLE Custos (
    cuto_pkey    TEXT PRIMARY KEY COLLATE NOCASE CHECK (length(cuto_pkey) = 4),
    cuto_empresa TEXT COLLATE NOCASE,
    cuto_planta  TEXT COLLATE NOCASE,
    cuto_descri  TEXT COLLATE NOCASE
);

-- Amounts are numbers rounded to 4 decimals by the sheets.
CREATE TABLE custos_organizacao (
    cuor_pkey      TEXT PRIMARY KEY COLLATE NOCASE,
    cuor_cuto_fkey TEXT NOT NULL COLLATE NOCASE
                   REFERENCES Custos (cuto_pkey) ON DELETE CASCADE,
    cuor_sequen    TEXT COLLATE NOCASE,
    cuor_desc      TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    cuor_custo     DOUBLE NOT NULL DEFAULT 0,
    cuor_imposto   DOUBLE NOT NULL DEFAULT 0
);
CREATE INDEX custos_organizacao_cuto ON custos_organizacao (cuor_cuto_fkey);

CREATE TABLE custos_pessoas (
    cupe_pkey           TEXT PRIMARY KEY COLLATE NOCASE,
    cupe_cuto_fkey      TEXT NOT NULL COLLATE NOCASE
                        REFERENCES Custos (cuto_pkey) ON DELETE CASCADE,
    cupe_sequen         TEXT COLLATE NOCASE,
    cupe_desc           TEXT NOT NULL DEFAULT '' COLLATE NOCASE,
    cupe_Periodo        DOUBLE NOT NULL DEFAULT 0,
    cupe_Custo          DOUBLE NOT NULL DEFAULT 0,
    cupe_Alimentacao    DOUBLE NOT NULL DEFAULT 0,
    cupe_Aereo          DOUBLE NOT NULL DEFAULT 0,
    cupe_Rodoviario     DOUBLE NOT NULL DEFAULT 0,
    cupe_Taxi           DOUBLE NOT NULL DEFAULT 0,
    cupe_Estacionamento DOUBLE NOT NULL DEFAULT 0,
    cupe_Outros         DOUBLE NOT NULL DEFAULT 0,
    cupe_Hospedagem     DOUBLE NOT NULL DEFAULT 0,
    cupe_Impostos       DOUBLE NOT NULL DEFAULT 0
);
CREATE INDEX custos_pessoas_cuto ON custos_pessoas (cupe_cuto_fkey);

-- ---------------------------------------------------------------------------------------------
-- Personalised toolbar
-- ---------------------------------------------------------------------------------------------

-- One row per command of a methodology's menu tree; BaFe_ExibeMenu puts it on the band. Ships
-- without rows: the band appears once the user has chosen buttons.
CREATE TABLE BarraFerramentas (
    BaFe_Pkey      TEXT PRIMARY KEY COLLATE NOCASE CHECK (length(BaFe_Pkey) <= 12),
    BaFe_Tipo_Fkey TEXT NOT NULL COLLATE NOCASE CHECK (length(BaFe_Tipo_Fkey) <= 8),
    BaFe_Sequen    TEXT NOT NULL COLLATE NOCASE CHECK (length(BaFe_Sequen) <= 4),
    BaFe_MenuName  TEXT COLLATE NOCASE,
    BaFe_MenuText  TEXT,
    BaFe_ExibeMenu BOOLEAN NOT NULL DEFAULT 0,
    BaFe_Operacao  INTEGER NOT NULL DEFAULT 0,
    BaFe_Icone     TEXT
);
CREATE INDEX barraferramentas_tipo ON BarraFerramentas (BaFe_Tipo_Fkey);
