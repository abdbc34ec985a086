-- Conformity templates and their values. The models database keeps the templates, a Check-List
-- study the copy of the one it was made with, so both declare the tables from this one file.
-- Keys are two digits; a value goes with its template.
CREATE TABLE Conformidade_Template (
    cote_pkey   TEXT PRIMARY KEY COLLATE NOCASE CHECK (length(cote_pkey) = 2),
    cote_desc   TEXT COLLATE NOCASE,
    cote_padrao BOOLEAN NOT NULL DEFAULT 0
);

CREATE TABLE Conformidade (
    conf_pkey      TEXT PRIMARY KEY COLLATE NOCASE,
    conf_cote_fkey TEXT NOT NULL COLLATE NOCASE
                   REFERENCES Conformidade_Template (cote_pkey) ON DELETE CASCADE,
    conf_sequen    TEXT COLLATE NOCASE,
    conf_value     TEXT COLLATE NOCASE,
    conf_descri    TEXT COLLATE NOCASE
);
CREATE INDEX conformidade_cote ON Conformidade (conf_cote_fkey, conf_value);
