-- Models database ModelsZUV.cfg: application settings, templates, user data and
-- recent files. Text compares without regard to case, as the program expects.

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
