-- Shipped rows of FMEA: field types, fields offered, the built-in field template, the
-- default failure-mode library template, the built-in guide template and the suggested
-- failure categories.

-- FMEA field types, copied into every new study.
INSERT INTO tipo (tipo_Pkey, tipo_Tabl, tipo_sequen, tipo_desc) VALUES
    ('esco0200', 'EstudoColuna', '0200', 'Número'),
    ('esco0201', 'EstudoColuna', '0201', 'Componente'),
    ('esco0202', 'EstudoColuna', '0202', 'Subcomponente'),
    ('esco0203', 'EstudoColuna', '0203', 'Função'),
    ('esco0204', 'EstudoColuna', '0204', 'Modos de Falha'),
    ('esco0205', 'EstudoColuna', '0205', 'Categoria da Falha'),
    ('esco0206', 'EstudoColuna', '0206', 'Causas'),
    ('esco0207', 'EstudoColuna', '0207', 'Efeitos / Conseqüências'),
    ('esco0208', 'EstudoColuna', '0208', 'Modos de Detecção'),
    ('esco0209', 'EstudoColuna', '0209', 'Severidade'),
    ('esco0210', 'EstudoColuna', '0210', 'Frequência'),
    ('esco0211', 'EstudoColuna', '0211', 'Risco'),
    ('esco0212', 'EstudoColuna', '0212', 'Salvaguardas'),
    ('esco0213', 'EstudoColuna', '0213', 'Recomendações'),
    ('esco0214', 'EstudoColuna', '0214', 'Observações'),
    ('esco0215', 'EstudoColuna', '0215', 'Responsável'),
    ('esco0216', 'EstudoColuna', '0216', 'Situação'),
    ('esco0217', 'EstudoColuna', '0217', 'Campo do Usuário');

-- FMEA fields offered by the field-template editor, in their order; the number, the
-- component, the failure modes and the effects are fixed.
INSERT INTO MetodologiaCamposDefault
    (meca_pkey, meca_tipo_mtdo_fkey, meca_tipo_camp_fkey, meca_utilizado, meca_ordem) VALUES
    ('mtdo0004esco0200', 'mtdo0004', 'esco0200', 1, 1),
    ('mtdo0004esco0201', 'mtdo0004', 'esco0201', 1, 2),
    ('mtdo0004esco0202', 'mtdo0004', 'esco0202', 0, 3),
    ('mtdo0004esco0203', 'mtdo0004', 'esco0203', 0, 4),
    ('mtdo0004esco0204', 'mtdo0004', 'esco0204', 1, 5),
    ('mtdo0004esco0205', 'mtdo0004', 'esco0205', 0, 6),
    ('mtdo0004esco0206', 'mtdo0004', 'esco0206', 0, 7),
    ('mtdo0004esco0207', 'mtdo0004', 'esco0207', 1, 8),
    ('mtdo0004esco0208', 'mtdo0004', 'esco0208', 0, 9),
    ('mtdo0004esco0210', 'mtdo0004', 'esco0210', 0, 10),
    ('mtdo0004esco0209', 'mtdo0004', 'esco0209', 0, 11),
    ('mtdo0004esco0211', 'mtdo0004', 'esco0211', 0, 12),
    ('mtdo0004esco0212', 'mtdo0004', 'esco0212', 0, 13),
    ('mtdo0004esco0213', 'mtdo0004', 'esco0213', 0, 14),
    ('mtdo0004esco0214', 'mtdo0004', 'esco0214', 0, 15),
    ('mtdo0004esco0215', 'mtdo0004', 'esco0215', 0, 16),
    ('mtdo0004esco0216', 'mtdo0004', 'esco0216', 0, 17),
    ('mtdo0004esco0217', 'mtdo0004', 'esco0217', 0, 18);

-- Built-in FMEA field template: the usual worksheet (the fixed fields, the causes, the
-- detection, the safeguards and the recommendations) and the two results-only follow-up fields,
-- last, are ticked; the others are offered unticked.
INSERT INTO CamposTemplate (cate_pkey, cate_tipo_fkey, cate_sequen, cate_descri, Cate_Padrao)
VALUES ('mtdo000400', 'mtdo0004', '00', 'Padrão FMEA', 1);
INSERT INTO Campos
    (camp_pkey, camp_cate_fkey, camp_tipo_fkey, camp_sequen, camp_descri, camp_utilizado) VALUES
    ('mtdo000400esco020001', 'mtdo000400', 'esco0200', '01', 'Nº', 1),
    ('mtdo000400esco020102', 'mtdo000400', 'esco0201', '02', 'Componente', 1),
    ('mtdo000400esco020203', 'mtdo000400', 'esco0202', '03', 'Subcomponente', 0),
    ('mtdo000400esco020304', 'mtdo000400', 'esco0203', '04', 'Função', 0),
    ('mtdo000400esco020405', 'mtdo000400', 'esco0204', '05', 'Modos de Falha', 1),
    ('mtdo000400esco020506', 'mtdo000400', 'esco0205', '06', 'Categoria', 0),
    ('mtdo000400esco020607', 'mtdo000400', 'esco0206', '07', 'Causas', 1),
    ('mtdo000400esco020708', 'mtdo000400', 'esco0207', '08', 'Efeitos', 1),
    ('mtdo000400esco020809', 'mtdo000400', 'esco0208', '09', 'Detecção', 1),
    ('mtdo000400esco021010', 'mtdo000400', 'esco0210', '10', 'Frequência', 0),
    ('mtdo000400esco020911', 'mtdo000400', 'esco0209', '11', 'Severidade', 0),
    ('mtdo000400esco021112', 'mtdo000400', 'esco0211', '12', 'Risco', 0),
    ('mtdo000400esco021213', 'mtdo000400', 'esco0212', '13', 'Salvaguardas', 1),
    ('mtdo000400esco021314', 'mtdo000400', 'esco0213', '14', 'Recomendações', 1),
    ('mtdo000400esco021415', 'mtdo000400', 'esco0214', '15', 'Observações', 0),
    ('mtdo000400esco021516', 'mtdo000400', 'esco0215', '16', 'Responsável', 1),
    ('mtdo000400esco021617', 'mtdo000400', 'esco0216', '17', 'Situação', 1);

-- Default failure-mode library template: it cannot be changed or deleted.
INSERT INTO ModosFalha_Template (mote_Pkey, mote_Desc, mote_Padrao)
VALUES ('00', 'Padrão FMEA - Equipamentos de processo', 1);
INSERT INTO ModosFalha_Equipamento (moeq_Pkey, moeq_mote_Fkey, moeq_Sequen, moeq_Desc) VALUES
    ('00000', '00', '000', 'Bomba centrífuga'),
    ('00001', '00', '001', 'Válvula de controle'),
    ('00002', '00', '002', 'Compressor'),
    ('00003', '00', '003', 'Trocador de calor'),
    ('00004', '00', '004', 'Vaso de pressão'),
    ('00005', '00', '005', 'Motor elétrico'),
    ('00006', '00', '006', 'Válvula de segurança'),
    ('00007', '00', '007', 'Tubulação');
INSERT INTO ModosFalha (mofa_Pkey, mofa_moeq_fkey, mofa_Sequen, mofa_Desc) VALUES
    ('00000001', '00000', '001', 'Vazamento externo'),
    ('00000002', '00000', '002', 'Falha ao partir'),
    ('00000003', '00000', '003', 'Parada durante a operação'),
    ('00000004', '00000', '004', 'Vazão abaixo da nominal'),
    ('00000005', '00000', '005', 'Vibração excessiva'),
    ('00000006', '00000', '006', 'Superaquecimento do mancal'),
    ('00001001', '00001', '001', 'Falha na posição aberta'),
    ('00001002', '00001', '002', 'Falha na posição fechada'),
    ('00001003', '00001', '003', 'Vazamento pela haste'),
    ('00001004', '00001', '004', 'Passagem interna'),
    ('00001005', '00001', '005', 'Resposta lenta ao sinal'),
    ('00002001', '00002', '001', 'Vazamento externo'),
    ('00002002', '00002', '002', 'Falha ao partir'),
    ('00002003', '00002', '003', 'Parada durante a operação'),
    ('00002004', '00002', '004', 'Pressão de descarga baixa'),
    ('00002005', '00002', '005', 'Vibração excessiva'),
    ('00003001', '00003', '001', 'Vazamento interno entre casco e tubos'),
    ('00003002', '00003', '002', 'Vazamento externo'),
    ('00003003', '00003', '003', 'Incrustação'),
    ('00003004', '00003', '004', 'Obstrução de tubos'),
    ('00004001', '00004', '001', 'Vazamento externo'),
    ('00004002', '00004', '002', 'Ruptura'),
    ('00004003', '00004', '003', 'Corrosão interna'),
    ('00004004', '00004', '004', 'Falha do instrumento de nível'),
    ('00005001', '00005', '001', 'Falha ao partir'),
    ('00005002', '00005', '002', 'Parada durante a operação'),
    ('00005003', '00005', '003', 'Superaquecimento'),
    ('00005004', '00005', '004', 'Curto-circuito'),
    ('00005005', '00005', '005', 'Vibração excessiva'),
    ('00006001', '00006', '001', 'Falha ao abrir na pressão de ajuste'),
    ('00006002', '00006', '002', 'Abertura prematura'),
    ('00006003', '00006', '003', 'Vazamento pela sede'),
    ('00006004', '00006', '004', 'Falha ao fechar após alívio'),
    ('00007001', '00007', '001', 'Vazamento em flange ou junta'),
    ('00007002', '00007', '002', 'Ruptura'),
    ('00007003', '00007', '003', 'Corrosão externa'),
    ('00007004', '00007', '004', 'Obstrução');

-- Built-in FMEA guide template, "degu0050" the events, effects and consequences list.
INSERT INTO GuiaTemplate (gute_pkey, gute_tipo_fkey, gute_sequen, gute_descri, gute_padrao)
VALUES ('mtdo000400', 'mtdo0004', '00', 'Padrão FMEA', 1);
INSERT INTO DefaultGuias (degu_pkey, degu_tipo_fkey, degu_sequen, degu_gute_fkey, degu_descri) VALUES
    ('degu0050mtdo0004000001', 'degu0050', '0001', 'mtdo000400', 'Perda de produção'),
    ('degu0050mtdo0004000002', 'degu0050', '0002', 'mtdo000400', 'Parada não programada da unidade'),
    ('degu0050mtdo0004000003', 'degu0050', '0003', 'mtdo000400', 'Vazamento de produto para o meio ambiente'),
    ('degu0050mtdo0004000004', 'degu0050', '0004', 'mtdo000400', 'Incêndio'),
    ('degu0050mtdo0004000005', 'degu0050', '0005', 'mtdo000400', 'Explosão'),
    ('degu0050mtdo0004000006', 'degu0050', '0006', 'mtdo000400', 'Dano ao equipamento'),
    ('degu0050mtdo0004000007', 'degu0050', '0007', 'mtdo000400', 'Lesão de pessoas'),
    ('degu0050mtdo0004000008', 'degu0050', '0008', 'mtdo000400', 'Perda de qualidade do produto');

-- Suggested failure categories of a new FMEA study; they have no denomination.
INSERT INTO DefaultCategorias (deca_pkey, deca_colun, deca_cate, deca_deno, deca_desc) VALUES
    ('faC1', 'fa', 'C1', '', 'Falha catastrófica: perda total da função, com risco à segurança de pessoas.'),
    ('faC2', 'fa', 'C2', '', 'Falha crítica: perda da função principal do equipamento.'),
    ('faC3', 'fa', 'C3', '', 'Falha degradada: a função é cumprida com desempenho reduzido.'),
    ('faC4', 'fa', 'C4', '', 'Falha incipiente: sem perda de função no momento, mas com tendência de evoluir.');
