-- Failure-mode library: templates, their equipment items and each item's failure modes. The
-- models database keeps the library, an FMEA study the copy of the template it was made
-- with, so both declare the tables from this one file. A child goes with its parent.
CREATE TABLE ModosFalha_Template (
    mote_Pkey   TEXT PRIMARY KEY COLLATE NOCASE CHECK (length(mote_Pkey) = 2),
    mote_Desc   TEXT COLLATE NOCASE,
    mote_Padrao BOOLEAN NOT NULL DEFAULT 0
);

CREATE TABLE ModosFalha_Equipamento (
    moeq_Pkey      TEXT PRIMARY KEY COLLATE NOCASE CHECK (length(moeq_Pkey) = 5),
    moeq_mote_Fkey TEXT NOT NULL COLLATE NOCASE
                   REFERENCES ModosFalha_Template (mote_Pkey) ON DELETE CASCADE,
    moeq_Sequen    TEXT COLLATE NOCASE,
    moeq_Desc      TEXT COLLATE NOCASE
);
CREATE INDEX modosfalha_equipamento_mote ON ModosFalha_Equipamento (moeq_mote_Fkey, moeq_Desc);

CREATE TABLE ModosFalha (
    mofa_Pkey      TEXT PRIMARY KEY COLLATE NOCASE CHECK (length(mofa_Pkey) = 8),
    mofa_moeq_fkey TEXT NOT NULL COLLATE NOCASE
                   REFERENCES ModosFalha_Equipamento (moeq_Pkey) ON DELETE CASCADE,
    mofa_Sequen    TEXT COLLATE NOCASE,
    mofa_Desc      TEXT COLLATE NOCASE
);
CREATE INDEX modosfalha_moeq ON ModosFalha (mofa_moeq_fkey, mofa_Sequen);
