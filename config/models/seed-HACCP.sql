-- Shipped rows of HACCP: field types, fields offered, the built-in field template and the
-- built-in hazard-guide template.

-- HACCP field types, copied into every new study.
INSERT INTO tipo (tipo_Pkey, tipo_Tabl, tipo_sequen, tipo_desc) VALUES
    ('esco0300', 'EstudoColuna', '0300', 'Número'),
    ('esco0301', 'EstudoColuna', '0301', 'Etapa do Processo'),
    ('esco0302', 'EstudoColuna', '0302', 'Perigo'),
    ('esco0303', 'EstudoColuna', '0303', 'Justificativa'),
    ('esco0304', 'EstudoColuna', '0304', 'Causas'),
    ('esco0305', 'EstudoColuna', '0305', 'Medidas Preventivas'),
    ('esco0306', 'EstudoColuna', '0306', 'PCC'),
    ('esco0307', 'EstudoColuna', '0307', 'Medidas de Proteção Adicionais'),
    ('esco0308', 'EstudoColuna', '0308', 'Frequência'),
    ('esco0309', 'EstudoColuna', '0309', 'Severidade'),
    ('esco0310', 'EstudoColuna', '0310', 'Risco'),
    ('esco0311', 'EstudoColuna', '0311', 'Limites Críticos'),
    ('esco0312', 'EstudoColuna', '0312', 'Monitoramento'),
    ('esco0313', 'EstudoColuna', '0313', 'Responsável'),
    ('esco0314', 'EstudoColuna', '0314', 'Situação'),
    ('esco0315', 'EstudoColuna', '0315', 'Campo do Usuário');

-- HACCP fields offered by the field-template editor, in their order; the number, the process
-- step, the hazard and the critical control point are fixed.
INSERT INTO MetodologiaCamposDefault
    (meca_pkey, meca_tipo_mtdo_fkey, meca_tipo_camp_fkey, meca_utilizado, meca_ordem) VALUES
    ('mtdo0005esco0300', 'mtdo0005', 'esco0300', 1, 1),
    ('mtdo0005esco0301', 'mtdo0005', 'esco0301', 1, 2),
    ('mtdo0005esco0302', 'mtdo0005', 'esco0302', 1, 3),
    ('mtdo0005esco0303', 'mtdo0005', 'esco0303', 0, 4),
    ('mtdo0005esco0304', 'mtdo0005', 'esco0304', 0, 5),
    ('mtdo0005esco0305', 'mtdo0005', 'esco0305', 0, 6),
    ('mtdo0005esco0308', 'mtdo0005', 'esco0308', 0, 7),
    ('mtdo0005esco0309', 'mtdo0005', 'esco0309', 0, 8),
    ('mtdo0005esco0310', 'mtdo0005', 'esco0310', 0, 9),
    ('mtdo0005esco0306', 'mtdo0005', 'esco0306', 1, 10),
    ('mtdo0005esco0307', 'mtdo0005', 'esco0307', 0, 11),
    ('mtdo0005esco0311', 'mtdo0005', 'esco0311', 0, 12),
    ('mtdo0005esco0312', 'mtdo0005', 'esco0312', 0, 13),
    ('mtdo0005esco0313', 'mtdo0005', 'esco0313', 0, 14),
    ('mtdo0005esco0314', 'mtdo0005', 'esco0314', 0, 15),
    ('mtdo0005esco0315', 'mtdo0005', 'esco0315', 0, 16);

-- Built-in HACCP field template: the usual worksheet (the fixed fields, the preventive and the
-- additional protective measures) and the two results-only follow-up fields, last, are ticked;
-- the others are offered unticked.
INSERT INTO CamposTemplate (cate_pkey, cate_tipo_fkey, cate_sequen, cate_descri, Cate_Padrao)
VALUES ('mtdo000500', 'mtdo0005', '00', 'Padrão HACCP', 1);
INSERT INTO Campos
    (camp_pkey, camp_cate_fkey, camp_tipo_fkey, camp_sequen, camp_descri, camp_utilizado) VALUES
    ('mtdo000500esco030001', 'mtdo000500', 'esco0300', '01', 'Nº', 1),
    ('mtdo000500esco030102', 'mtdo000500', 'esco0301', '02', 'Etapa do Processo', 1),
    ('mtdo000500esco030203', 'mtdo000500', 'esco0302', '03', 'Perigo', 1),
    ('mtdo000500esco030304', 'mtdo000500', 'esco0303', '04', 'Justificativa', 0),
    ('mtdo000500esco030405', 'mtdo000500', 'esco0304', '05', 'Causas', 0),
    ('mtdo000500esco030506', 'mtdo000500', 'esco0305', '06', 'Medidas Preventivas', 1),
    ('mtdo000500esco030807', 'mtdo000500', 'esco0308', '07', 'Frequência', 0),
    ('mtdo000500esco030908', 'mtdo000500', 'esco0309', '08', 'Severidade', 0),
    ('mtdo000500esco031009', 'mtdo000500', 'esco0310', '09', 'Risco', 0),
    ('mtdo000500esco030610', 'mtdo000500', 'esco0306', '10', 'PCC', 1),
    ('mtdo000500esco030711', 'mtdo000500', 'esco0307', '11', 'Medidas de Proteção Adicionais', 1),
    ('mtdo000500esco031112', 'mtdo000500', 'esco0311', '12', 'Limites Críticos', 0),
    ('mtdo000500esco031213', 'mtdo000500', 'esco0312', '13', 'Monitoramento', 0),
    ('mtdo000500esco031314', 'mtdo000500', 'esco0313', '14', 'Responsável', 1),
    ('mtdo000500esco031415', 'mtdo000500', 'esco0314', '15', 'Situação', 1);

-- Built-in HACCP hazard-guide template: "degu0030" biological, "degu0031" physical,
-- "degu0032" chemical and "degu0033" other hazards.
INSERT INTO GuiaTemplate (gute_pkey, gute_tipo_fkey, gute_sequen, gute_descri, gute_padrao)
VALUES ('mtdo000500', 'mtdo0005', '00', 'Padrão HACCP', 1);
INSERT INTO DefaultGuias (degu_pkey, degu_tipo_fkey, degu_sequen, degu_gute_fkey, degu_descri) VALUES
    ('degu0030mtdo0005000001', 'degu0030', '0001', 'mtdo000500', 'Salmonella spp.'),
    ('degu0030mtdo0005000002', 'degu0030', '0002', 'mtdo000500', 'Listeria monocytogenes'),
    ('degu0030mtdo0005000003', 'degu0030', '0003', 'mtdo000500', 'Escherichia coli O157:H7'),
    ('degu0030mtdo0005000004', 'degu0030', '0004', 'mtdo000500', 'Staphylococcus aureus'),
    ('degu0030mtdo0005000005', 'degu0030', '0005', 'mtdo000500', 'Clostridium botulinum'),
    ('degu0030mtdo0005000006', 'degu0030', '0006', 'mtdo000500', 'Bolores e leveduras'),
    ('degu0031mtdo0005000001', 'degu0031', '0001', 'mtdo000500', 'Fragmentos de vidro'),
    ('degu0031mtdo0005000002', 'degu0031', '0002', 'mtdo000500', 'Fragmentos metálicos'),
    ('degu0031mtdo0005000003', 'degu0031', '0003', 'mtdo000500', 'Pedras e areia'),
    ('degu0031mtdo0005000004', 'degu0031', '0004', 'mtdo000500', 'Fragmentos de plástico'),
    ('degu0031mtdo0005000005', 'degu0031', '0005', 'mtdo000500', 'Fragmentos de madeira'),
    ('degu0032mtdo0005000001', 'degu0032', '0001', 'mtdo000500', 'Resíduos de agrotóxicos'),
    ('degu0032mtdo0005000002', 'degu0032', '0002', 'mtdo000500', 'Resíduos de produtos de limpeza e sanitização'),
    ('degu0032mtdo0005000003', 'degu0032', '0003', 'mtdo000500', 'Micotoxinas (aflatoxinas)'),
    ('degu0032mtdo0005000004', 'degu0032', '0004', 'mtdo000500', 'Alergênicos não declarados'),
    ('degu0032mtdo0005000005', 'degu0032', '0005', 'mtdo000500', 'Lubrificantes de equipamentos'),
    ('degu0033mtdo0005000001', 'degu0033', '0001', 'mtdo000500', 'Falha de rotulagem'),
    ('degu0033mtdo0005000002', 'degu0033', '0002', 'mtdo000500', 'Temperatura de armazenamento inadequada'),
    ('degu0033mtdo0005000003', 'degu0033', '0003', 'mtdo000500', 'Embalagem violada');
