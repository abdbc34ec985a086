/*
 * Supplies the Portuguese wording for a methodology code through plain switches, with no state.
 * NomeMetodologia and DescricaoMetodologia give a null QString for a code outside 1 to 7, while
 * TextoFinal still gives its sentence, just without a name. TextoFinal takes the name from
 * NomeMetodologia for codes 3 to 7, so a name changed there also changes on the closing page.
 */
#include "wizard/TextosMetodologia.h"

namespace mod_TextosMetodologia {

QString NomeMetodologia(int CodigoMetodologia) {
    switch (CodigoMetodologia) {
    case 1:
        return QStringLiteral("HAZOP baseado no conhecimento");
    case 2:
        return QStringLiteral("HAZOP tradicional");
    case 3:
        return QStringLiteral("PHA");
    case 4:
        return QStringLiteral("FMEA");
    case 5:
        return QStringLiteral("HACCP");
    case 6:
        return QStringLiteral("WHAT-IF");
    case 7:
        return QStringLiteral("CHECK-LIST");
    default:
        return {};
    }
}

// Each long text is a run of adjacent u"..." pieces that the compiler joins into one literal, with
// nothing put between them. Many cuts fall inside a word, so a space wanted at a seam must be
// written in one of the two pieces. fromUtf16 gets no length here: it reads up to the literal's
// closing zero and copies the text into a new QString on each call.
QString DescricaoMetodologia(int CodigoMetodologia) {
    switch (CodigoMetodologia) {
    case 1:
        // The first cut splits a word: "variaçã" and "o do método" read as "variação do método".
        return QString::fromUtf16(
            u"O estudo de perigo e operabilidade (HAZOP) baseado no conhecimento é uma variaçã"
            u"o do método tradicional que pode ou não aplicar as palavras-guias, mas que leva "
            u"em conta a experiência e conhecimento já adquiridos para agilizar o andamento da"
            u"s reuniões.");
    case 2:
        // The fourth piece opens with the comma that follows "operação", so the third must not end
        // in a space.
        return QString::fromUtf16(
            u"O estudo de perigo e operabilidade (HAZOP - hazard and operability study) é um m"
            u"étodo qualitativo e crítico desenvolvido através da aplicação sistemática de pal"
            u"avras-guias a todos os itens de uma determinada instalação ou etapas de operação"
            u", para identificar os desvios das intenções de projeto e operação com potencial "
            u"para efeitos indesejáveis na segurança, saúde, meio ambiente e operabilidade.");
    case 3:
        // Both seams fall inside words, "q" + "ualitativo" and "deter" + "minado"; a space added
        // at either would show as a gap in the text.
        return QString::fromUtf16(
            u"A análise preliminar de perigo (PHA - Preliminary Hazard Analysis) é um método q"
            u"ualitativo para a identificação dos perigos e eventos mais evidentes de um deter"
            u"minado processo ou instalação.");
    case 4:
        // Some pieces end in a space, such as "A severidade " before "dos efeitos". It is the sole
        // space between the two words, and trimming it would fuse them.
        return QString::fromUtf16(
            u"A análise dos modos e efeitos de falha (FMEA - failure modes and effects analysi"
            u"s) é um método para examinar os modos de falha dos equipamentos e seus efeitos n"
            u"o sistema. Os participantes do estudo postulam falhas, examinam os efeitos, regi"
            u"stram as medidas de proteção existentes e recomendam modificações. A severidade "
            u"dos efeitos e a probabilidade de falha podem ser usadas para indicar prioridade "
            u"através de uma matriz de risco. A análise dos modos e efeitos de falha (FMEA) é "
            u"ideal para analisar equipamentos ou sistemas específicos, que são melhor manipul"
            u"ados como objetos do que como parâmetros ou operações.");
    case 5:
        // The two paragraphs are built apart and joined around the line breaks with +, which works
        // here on QString objects; the pieces inside each call need no operator. The first
        // paragraph keeps a space after its last full stop, before the break.
        return QString::fromUtf16(
                   u"A análise de perigo e pontos críticos de controle (HACCP - Hazard Analysis "
                   u"and C"
                   u"ritical Control Points) é uma técnica sistemática e multidisciplinar para "
                   u"identi"
                   u"ficar os perigos e as medidas de controle necessárias para garantir a "
                   u"segurança "
                   u"de alimentos. Sua aplicação permite controlar o risco ao longo do processo "
                   u"produ"
                   u"tivo ao invés de confiar principalmente no teste do produto final. ") +
               QStringLiteral("\r\n\r\n") +
               QString::fromUtf16(
                   u"Esta técnica pode ser aplicada em toda a cadeia do alimento, ou seja, desde a "
                   u"pr"
                   u"odução das matérias-primas até o consumo final pela população; garantindo uma "
                   u"pr"
                   u"odução e distribuição de alimentos livres de contaminações físicas, químicas "
                   u"ou "
                   u"biológicas que possam comprometer a saúde e o bem-estar dos consumidores.");
    case 6:
        // Two paragraphs again, as for code 5. When rewording, look at the neighbouring pieces as
        // well, because a word may start in one and end in the next, as with "disponíve" and "is.
        // ".
        return QString::fromUtf16(u"'What-If' é uma técnica de análise qualitativa para "
                                  u"identificar perigos, eventos"
                                  u" indesejáveis ou cenários acidentais específicos. É uma "
                                  u"análise para antecipação"
                                  u" de idéias, que adota um questionamento amplo e flexível para: "
                                  u"(1) postular pert"
                                  u"urbações potenciais que possam resultar em transtornos ou "
                                  u"problemas de desempenh"
                                  u"o do sistema e; (2) garantir que medidas de proteção adequadas "
                                  u"estejam disponíve"
                                  u"is. ") +
               QStringLiteral("\r\n\r\n") +
               QString::fromUtf16(u"A aplicação da técnica envolve uma equipe de especialistas das "
                                  u"diversas discipli"
                                  u"nas, que é encorajada a antecipar suas idéias através de "
                                  u"questões que começam co"
                                  u"m 'O que haveria se ......' ou 'E se.....'. Exemplos: O que "
                                  u"haveria se o agitado"
                                  u"r parasse ?;  E se a válvula falhar na posição aberta ?; E se "
                                  u"a reação fugir do "
                                  u"controle ?;  etc.... A princípio, pode ser usada para examinar "
                                  u"qualquer aspecto "
                                  u"do projeto da instalação ou operação. Uma vez que é tão "
                                  u"flexível, pode ser execu"
                                  u"tada em qualquer estágio na vida de um processo, usando a "
                                  u"informação e conhecime"
                                  u"nto que estiver disponível.");
    case 7:
        // This text ends with a space after its last full stop, so code that appends to it or
        // compares it has to allow for that.
        return QString::fromUtf16(
            u"'Check-List' é uma técnica para avaliação sistemática contra um critério pré-est"
            u"abelecido na forma de uma ou mais listas de verificação. É usado principalmente "
            u"para indicar a conformidade com normas e códigos de prática, e proporciona a est"
            u"rutura para entrevistas e inspeções de campo do sistema a ser analisado. A técni"
            u"ca gera listas qualitativas com determinação de conformidades e não conformidade"
            u"s, juntamente com recomendações para corrigir as não conformidades. A técnica po"
            u"de ser utilizada para analisar produtos, instalações ou procedimentos; tanto em "
            u"processos já conhecidos como processos totalmente novos. ");
    // A null QString is also empty, so isEmpty() is enough for a caller to notice an unknown code.
    default:
        return {};
    }
}

// Each name brings its own trailing space, so an unknown code leaves nome empty and the sentence
// still has a single space in that place. Code 4 gives "Os Dados para a Metodologia FMEA foram
// Informados, ...".
QString TextoFinal(int CodigoMetodologia) {
    QString nome;
    switch (CodigoMetodologia) {
    // Both HAZOP kinds use the short name; NomeMetodologia would put "HAZOP baseado no
    // conhecimento" or "HAZOP tradicional" into the sentence.
    case 1:
    case 2:
        nome = QStringLiteral("HAZOP ");
        break;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
        nome = NomeMetodologia(CodigoMetodologia) + ' ';
        break;
    default:
        break;
    }
    // The angle brackets around Próximo are part of the shown text; a control that parses the
    // string as rich text could take them for a tag.
    return QStringLiteral("Os Dados para a Metodologia ") + nome +
           QStringLiteral("foram Informados, clique em <Próximo> para salvar o arquivo");
}

} // namespace mod_TextosMetodologia
