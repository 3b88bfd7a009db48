// A return file is one well-formed file, or it is refused: each fault of
// shape, count, record number, code or character, written into the
// hand-made files of all four readers (base rules and Sicredi, CNAB 400 and
// 240), is refused with a message naming the place (the line as the file
// numbers it), and the refused read leaves no title and the beneficiary,
// file data, rules and the caller's lines as they were. Intact files as
// transfers deliver them (doubled or reversed line ends, empty lines,
// padding after the trailer) read as the clean file does.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <functional>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "BaseRulesFixture.h"
#include "boleto/base/CobErros.h"
#include "boleto/base/Cp1252.h"
#include "boleto/base/Dates.h"
#include "boleto/base/Error.h"
#include "boleto/modelo/CobWebService.h"
#include "support/CnabGolden.h"

namespace {

using namespace CobErros;

using teste::Trocar;

struct Leitor {
  const char* nome;
  const char* arquivo;
  TCobTipoCobranca banco;
  TCobLayoutRemessa layout;
  const char* tiposDetalhe;  // CNAB 400: the detail types, as the message lists them
  int textoLivre;            // a text field the reader keeps (a name or number)...
  const char* nomeTextoLivre;  // ...and its name
  int titulos;                 // in the file
};

const Leitor kLeitores[] = {
    {"base 400", "retorno/base_400.ret", cobNenhum, c400, "\"1\" ou \"4\"", 40, "SeuNumero", 4},
    {"sicredi 400", "retorno/sicredi_400.ret", cobSicred, c400, "\"1\" ou \"8\"", 120, "SeuNumero", 4},
    {"base 240", "retorno/base_240.ret", cobNenhum, c240, "", 110, "SeuNumero", 2},
    {"sicredi 240", "retorno/sicredi_240.ret", cobSicred, c240, "", 150, "NomeSacado", 3},
};

// A fault: the file's lines turned into a malformed file, and the message
// that names it. Lines from 0 in the code, from 1 in the messages.
struct Falha {
  const char* nome;
  std::function<QStringList(QStringList)> estragar;
  std::function<QString(const Leitor&, const QStringList& AOriginal)> mensagem;
};

QString Inesperado(int ALinha, const QString& AEncontrado, const QString& AEsperado) {
  return kRegistroRetornoInesperado.arg(ALinha).arg(AEncontrado, AEsperado);
}
QString Contagem(int ALinha, const char* ACampo, int ALida, int AEncontrada) {
  return kContagemRetornoDivergente.arg(ALinha).arg(QString::fromLatin1(ACampo)).arg(ALida).arg(AEncontrada);
}
QString Controle(int ALinha, const char* ACampo, int ACodigo, int APosicao) {
  return kCaractereDeControleRetorno.arg(ALinha).arg(QString::fromUtf8(ACampo)).arg(ACodigo).arg(APosicao);
}

QString NumeroRegistro(int ALinha, const char* ACampo, int ALido, int AEsperado) {
  return kNumeroRegistroRetorno.arg(ALinha).arg(QString::fromLatin1(ACampo)).arg(ALido).arg(AEsperado);
}
int Largura(const Leitor& r) { return r.layout == c400 ? 400 : 240; }

// Faults common to both layouts.
std::vector<Falha> FalhasComuns() {
  return {
      // Padding belongs after the trailer only.
      {"Ctrl-Z entre registros", [](QStringList l) { l.insert(2, QStringLiteral("\x1A")); return l; },
       [](const Leitor& r, const QStringList&) { return kRegistroRetornoLargura.arg(3).arg(1).arg(Largura(r)); }},
      {"Ctrl-Z colado a um detalhe", [](QStringList l) { l[1] += u'\x1A'; return l; },
       [](const Leitor& r, const QStringList&) {
         return kRegistroRetornoLargura.arg(2).arg(Largura(r) + 1).arg(Largura(r));
       }},
      {"registro depois do enchimento do trailer",
       [](QStringList l) { l << QStringLiteral("\x1A") << QString() << l[1]; return l; },
       [](const Leitor&, const QStringList& o) { return kTrailerAntesDoFimRetorno.arg(o.size()).arg(o.size() + 3); }},
      {"trailer com texto colado", [](QStringList l) { l.last() += QStringLiteral("\x1A x"); return l; },
       [](const Leitor& r, const QStringList& o) {
         return kRegistroRetornoLargura.arg(o.size()).arg(Largura(r) + 3).arg(Largura(r));
       }},

      {"dois arquivos seguidos", [](QStringList l) { return l + l; },
       [](const Leitor&, const QStringList& o) { return kSegundoArquivoRetorno.arg(o.size() + 1).arg(o.size()); }},
      {"dois arquivos seguidos, o segundo sem header",
       [](QStringList l) { return l + l.mid(1); },
       [](const Leitor&, const QStringList& o) {
         return kTrailerAntesDoFimRetorno.arg(o.size()).arg(2 * o.size() - 1);
       }},
      {"segundo header", [](QStringList l) { l.insert(2, l.first()); return teste::ComContagens(l); },
       [](const Leitor&, const QStringList&) { return kSegundoHeaderRetorno.arg(3); }},
      {"dois trailers", [](QStringList l) { l.append(l.last()); return l; },
       [](const Leitor&, const QStringList& o) { return kTrailerAntesDoFimRetorno.arg(o.size()).arg(o.size() + 1); }},
      {"sem trailer", [](QStringList l) { l.removeLast(); return l; },
       [](const Leitor&, const QStringList& o) { return kRetornoSemTrailer.arg(o.size() - 1); }},
      {"NUL num campo de texto", nullptr,  // written by the case, in the first title
       [](const Leitor& r, const QStringList&) {
         return Controle(r.layout == c400 ? 2 : 3, r.nomeTextoLivre, 0, r.textoLivre);
       }},
  };
}

std::vector<Falha> Falhas400() {
  return {
      // The first title sent twice with its own sequence, the trailer's
      // count adjusted: one payment would count twice.
      {"titulo repetido com a sua sequencia", [](QStringList l) { l.insert(2, l[1]); return teste::ComContagens(l, false); },
       [](const Leitor&, const QStringList&) { return NumeroRegistro(3, "NumeroSequencial", 2, 3); }},
      {"registro do meio faltando, contagem ajustada",
       [](QStringList l) { l.removeAt(2); return teste::ComContagens(l, false); },
       [](const Leitor&, const QStringList&) { return NumeroRegistro(3, "NumeroSequencial", 4, 3); }},
      {"header com sequencia 0", [](QStringList l) { l[0] = Trocar(l[0], 395, "000000"); return l; },
       [](const Leitor&, const QStringList&) { return NumeroRegistro(1, "NumeroSequencial", 0, 1); }},
      {"sequencia com letra", [](QStringList l) { l[1] = Trocar(l[1], 395, "00000Z"); return l; },
       [](const Leitor&, const QStringList&) {
         return kCodigoRetornoInvalido.arg(2).arg(QStringLiteral("NumeroSequencial"), QStringLiteral("00000Z"));
       }},
      {"tipo de registro que o layout nao define", [](QStringList l) { l[1] = Trocar(l[1], 1, "7"); return l; },
       [](const Leitor& r, const QStringList&) {
         return Inesperado(2, kRegistroDoTipo.arg(QStringLiteral("7")),
                           kEsperadoDetalhe400.arg(QString::fromLatin1(r.tiposDetalhe)));
       }},
      {"trailer conta um registro a mais",
       [](QStringList l) { l.last() = Trocar(l.last(), 395, QString::number(l.size() + 1).rightJustified(6, u'0')); return l; },
       [](const Leitor&, const QStringList& o) { return Contagem(o.size(), "NumeroSequencial", o.size() + 1, o.size()); }},
      {"titulo a menos", [](QStringList l) { l.removeAt(l.size() - 2); return l; },
       [](const Leitor&, const QStringList& o) { return Contagem(o.size() - 1, "NumeroSequencial", o.size(), o.size() - 1); }},
      {"trailer com contagem em letras", [](QStringList l) { l.last() = Trocar(l.last(), 395, "00000X"); return l; },
       [](const Leitor&, const QStringList& o) {
         return kCodigoRetornoInvalido.arg(o.size()).arg(QStringLiteral("NumeroSequencial"), QStringLiteral("00000X"));
       }},
      {"codigo de ocorrencia XX", [](QStringList l) { l[1] = Trocar(l[1], 109, "XX"); return l; },
       [](const Leitor&, const QStringList&) {
         return kCodigoRetornoInvalido.arg(2).arg(QStringLiteral("CodigoOcorrencia"), QStringLiteral("XX"));
       }},
      {"DEL no codigo de ocorrencia", [](QStringList l) { l[1] = Trocar(l[1], 110, QStringLiteral("\x7F")); return l; },
       [](const Leitor&, const QStringList&) { return Controle(2, "CodigoOcorrencia", 127, 110); }},
      {"controle C1 no header", [](QStringList l) { l[0] = Trocar(l[0], 200, QStringLiteral("\u0081")); return l; },
       [](const Leitor&, const QStringList&) { return Controle(1, "(campo não lido)", 0x81, 200); }},
  };
}

std::vector<Falha> Falhas240() {
  return {
      // The first title's T and U sent again with their own numbers, the
      // lot's and the file's counts adjusted.
      {"titulo repetido com os seus numeros",
       [](QStringList l) {
         l.insert(2, l[3]);
         l.insert(2, l[3]);
         return teste::ComContagens(l, false);
       },
       [](const Leitor&, const QStringList&) { return NumeroRegistro(5, "NumeroRegistro", 1, 3); }},
      {"numero de registro pulado", [](QStringList l) { l[3] = Trocar(l[3], 9, "00003"); return l; },
       [](const Leitor&, const QStringList&) { return NumeroRegistro(4, "NumeroRegistro", 3, 2); }},
      {"numero de registro com letra", [](QStringList l) { l[2] = Trocar(l[2], 9, "0000l"); return l; },
       [](const Leitor&, const QStringList&) {
         return kCodigoRetornoInvalido.arg(3).arg(QStringLiteral("NumeroRegistro"), QStringLiteral("0000l"));
       }},
      {"header de lote dentro do lote", [](QStringList l) { l.insert(2, l[1]); return l; },
       [](const Leitor&, const QStringList&) { return Inesperado(3, kRegistroDoTipo.arg(QStringLiteral("1")), kEsperadoTrailerLote.arg(2)); }},
      {"segmento U sem o seu T", [](QStringList l) { l.removeAt(2); return teste::ComContagens(l); },
       [](const Leitor&, const QStringList&) { return Inesperado(3, kSegmentoDoTipo.arg(QStringLiteral("U")), kEsperadoSegmentoT); }},
      {"segmento T sem o seu U", [](QStringList l) { l.removeAt(3); return teste::ComContagens(l); },
       [](const Leitor&, const QStringList& o) {
         return Inesperado(4, kSegmentoDoTipo.arg(o[4].at(13)), kEsperadoSegmentoU.arg(3));
       }},
      {"segmento que o layout nao define", [](QStringList l) { l[2] = Trocar(l[2], 14, "P"); return l; },
       [](const Leitor&, const QStringList&) { return Inesperado(3, kSegmentoDoTipo.arg(QStringLiteral("P")), kEsperadoSegmentoT); }},
      {"dois segmentos Y", [](QStringList l) { l.insert(4, Trocar(l[3], 14, "Y")); l.insert(4, Trocar(l[3], 14, "Y")); return teste::ComContagens(l); },
       [](const Leitor&, const QStringList&) { return Inesperado(6, kSegmentoDoTipo.arg(QStringLiteral("Y")), kEsperadoSegmentoT); }},
      {"tipo de registro que o layout nao define", [](QStringList l) { l.insert(2, Trocar(l[1], 8, "7")); return teste::ComContagens(l); },
       [](const Leitor&, const QStringList&) { return Inesperado(3, kRegistroDoTipo.arg(QStringLiteral("7")), kEsperadoNoLote); }},
      {"detalhe fora de lote", [](QStringList l) { l.removeAt(1); return teste::ComContagens(l); },
       [](const Leitor&, const QStringList&) { return Inesperado(2, kRegistroDoTipo.arg(QStringLiteral("3")), kEsperadoLote); }},
      {"lote sem trailer", [](QStringList l) { l.removeAt(l.size() - 2); return teste::ComContagens(l); },
       [](const Leitor&, const QStringList& o) {
         return Inesperado(o.size() - 1, kRegistroDoTipo.arg(QStringLiteral("9")), kEsperadoTrailerLote.arg(2));
       }},
      {"registro de outro banco", [](QStringList l) { l[3] = Trocar(l[3], 1, "341"); return l; },
       [](const Leitor&, const QStringList& o) {
         return kRegistroDeOutroArquivo.arg(4).arg(QStringLiteral("Banco"), QStringLiteral("341"), o[0].left(3));
       }},
      {"registro de outro lote", [](QStringList l) { l[3] = Trocar(l[3], 4, "0002"); return l; },
       [](const Leitor&, const QStringList&) {
         return kRegistroDeOutroArquivo.arg(4).arg(QStringLiteral("Lote"), QStringLiteral("0002"), QStringLiteral("0001"));
       }},
      {"trailer do lote conta a mais",
       [](QStringList l) { l[l.size() - 2] = Trocar(l[l.size() - 2], 18, "000099"); return l; },
       [](const Leitor&, const QStringList& o) { return Contagem(o.size() - 1, "QuantidadeRegistros", 99, o.size() - 2); }},
      {"trailer do arquivo conta dois lotes", [](QStringList l) { l.last() = Trocar(l.last(), 18, "000002"); return l; },
       [](const Leitor&, const QStringList& o) { return Contagem(o.size(), "QuantidadeLotes", 2, 1); }},
      {"trailer do arquivo conta registros a menos", [](QStringList l) { l.last() = Trocar(l.last(), 24, "000003"); return l; },
       [](const Leitor&, const QStringList& o) { return Contagem(o.size(), "QuantidadeRegistros", 3, o.size()); }},
      {"titulo inteiro a menos, contagens do arquivo antigas",
       [](QStringList l) {
         l.removeAt(l.size() - 4);
         l.removeAt(l.size() - 3);
         return l;
       },
       [](const Leitor&, const QStringList& o) {
         // The lot's count is met first.
         return Contagem(o.size() - 3, "QuantidadeRegistros", o.size() - 2, o.size() - 4);
       }},
      {"codigo de ocorrencia XX", [](QStringList l) { l[2] = Trocar(l[2], 16, "XX"); return l; },
       [](const Leitor&, const QStringList&) {
         return kCodigoRetornoInvalido.arg(3).arg(QStringLiteral("CodigoOcorrencia"), QStringLiteral("XX"));
       }},
      {"TAB no valor do segmento U", [](QStringList l) { l[3] = Trocar(l[3], 80, QStringLiteral("\t")); return l; },
       [](const Leitor& r, const QStringList&) {
         return Controle(4, r.banco == cobSicred ? "ValorPago" : "ValorRecebido", 9, 80);
       }},
  };
}

class RetornoEstrutura : public BaseRules {
 protected:
  void Preparar(const Leitor& ALeitor) {
    boleto.Banco()->SetTipoCobranca(ALeitor.banco);
    boleto.SetLayoutRemessa(ALeitor.layout);
    // The file describes the beneficiary: the reader overwrites it, unless
    // it refuses the file.
    boleto.SetLeCedenteRetorno(true);
    boleto.SetNomeArqRetorno(QStringLiteral("retorno.ret"));
    boleto.SetNumeroArquivo(7);
    boleto.SetDataArquivo(cob::EncodeDate(2001, 2, 3));
    boleto.SetDataCreditoLanc(cob::EncodeDate(2001, 2, 4));
    teste::PreencherCedente(Cedente());
    Cedente().SetNome(QStringLiteral("Cedente de antes"));
    cedenteAntes = Cedente().Valores();
    boleto.ListadeBoletos()->Clear();
    teste::NovoTitulo(boleto)->SetSeuNumero(QStringLiteral("de antes"));
  }
  void Ler(const Leitor& ALeitor, QStringList& ALinhas) {
    if (ALeitor.layout == c400)
      boleto.Banco()->LerRetorno400(ALinhas);
    else
      boleto.Banco()->LerRetorno240(ALinhas);
  }
  QString Recusa(const Leitor& ALeitor, QStringList& ALinhas) {
    try {
      Ler(ALeitor, ALinhas);
    } catch (const ECobException& e) {
      return e.Mensagem();
    }
    return QStringLiteral("(não recusou)");
  }
  // The component as Preparar left it, but for its titles: a refused file
  // leaves none.
  void ConferirComoAntes(const TCobBancoClass* ARegras) {
    EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);
    EXPECT_EQ(Cedente().Nome(), QStringLiteral("Cedente de antes"));
    EXPECT_EQ(Cedente().CNPJCPF(), cedenteAntes.CNPJCPF);
    EXPECT_EQ(Cedente().CodigoCedente(), cedenteAntes.CodigoCedente);
    EXPECT_EQ(Cedente().Agencia(), cedenteAntes.Agencia);
    EXPECT_EQ(Cedente().AgenciaDigito(), cedenteAntes.AgenciaDigito);
    EXPECT_EQ(Cedente().Conta(), cedenteAntes.Conta);
    EXPECT_EQ(Cedente().ContaDigito(), cedenteAntes.ContaDigito);
    EXPECT_EQ(Cedente().Convenio(), cedenteAntes.Convenio);
    EXPECT_EQ(Cedente().TipoInscricao(), cedenteAntes.TipoInscricao);
    EXPECT_EQ(boleto.NumeroArquivo(), 7);
    EXPECT_EQ(boleto.DataArquivo(), cob::EncodeDate(2001, 2, 3));
    EXPECT_EQ(boleto.DataCreditoLanc(), cob::EncodeDate(2001, 2, 4));
    EXPECT_EQ(boleto.Banco()->BancoClass(), ARegras);
    if (boleto.Banco()->TipoCobranca() == cobSicred) {
      EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 5);
    }
  }

  TCobCedente::TValores cedenteAntes{};
};

TEST_F(RetornoEstrutura, ArquivosBemFormadosSaoLidosSemMudarAsLinhasDoChamador) {
  // A caller's list may carry what a transfer leaves: empty lines, padding
  // glued to the trailer and lines of padding after it.
  struct Variante {
    const char* nome;
    std::function<QStringList(QStringList)> linhas;
  };
  const Variante variantes[] = {
      {"limpo", [](QStringList l) { return l; }},
      {"linhas vazias e enchimento depois do trailer",
       [](QStringList l) {
         l.insert(1, QString());
         l.last() += QStringLiteral("\x1A\x1A");
         return l << QString() << QString(3, QChar(0)) << QStringLiteral(" \x1A ") << QString();
       }},
  };
  for (const Leitor& r : kLeitores) {
    for (const Variante& v : variantes) {
      SCOPED_TRACE(std::string(r.nome) + ": " + v.nome);
      Preparar(r);
      const QStringList original = v.linhas(teste::LinhasDeTeste(QString::fromLatin1(r.arquivo)));
      QStringList linhas = original;
      linhas.detach();
      Ler(r, linhas);
      EXPECT_EQ(boleto.ListadeBoletos()->Count(), r.titulos);
      EXPECT_EQ(linhas, original);
    }
  }
}

TEST_F(RetornoEstrutura, FalhasSaoRecusadasNomeandoOLugarSemMudarNada) {
  for (const Leitor& r : kLeitores) {
    std::vector<Falha> falhas = FalhasComuns();
    for (Falha& f : r.layout == c400 ? Falhas400() : Falhas240()) falhas.push_back(std::move(f));
    for (const Falha& f : falhas) {
      SCOPED_TRACE(std::string(r.nome) + ": " + f.nome);
      Preparar(r);
      const QStringList original = teste::LinhasDeTeste(QString::fromLatin1(r.arquivo));
      QStringList linhas = f.estragar ? f.estragar(original)
                                      : [&] {
                                          QStringList l = original;
                                          const int registro = r.layout == c400 ? 1 : 2;
                                          l[registro] = Trocar(l[registro], r.textoLivre, QString(QChar(0)));
                                          return l;
                                        }();
      const QStringList entregues = linhas;
      linhas.detach();
      const TCobBancoClass* regras = boleto.Banco()->BancoClass();
      EXPECT_EQ(Recusa(r, linhas), f.mensagem(r, original));
      ConferirComoAntes(regras);
      EXPECT_EQ(linhas, entregues);
    }
  }
}

// Each message of the shape check in the words the operator reads: one
// fault per message, in the Sicredi files (the check is every reader's).
TEST_F(RetornoEstrutura, MensagensDaChecagemPorExtenso) {
  const Leitor& l400 = kLeitores[1];
  const Leitor& l240 = kLeitores[3];
  struct Caso {
    const char* nome;
    const Leitor& leitor;
    std::function<QStringList(QStringList)> estragar;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"largura", l400, [](QStringList l) { l[1].chop(1); return l; },
       "Arquivo de retorno, linha 2: o registro tem 399 caracteres, mas o layout pede 400"},
      {"sem trailer", l400, [](QStringList l) { l.removeLast(); return l; },
       "Arquivo de retorno sem o registro final (trailer): a linha 6, a última, não é um trailer; o arquivo pode "
       "estar incompleto"},
      {"numero que nao e codigo", l400, [](QStringList l) { l[1] = Trocar(l[1], 395, "00000Z"); return l; },
       "Arquivo de retorno, linha 2, campo NumeroSequencial: \"00000Z\" não é um código (só dígitos)"},
      {"controle onde nada se le", l400,
       [](QStringList l) { l[0] = Trocar(l[0], 200, QStringLiteral("\u0081")); return l; },
       "Arquivo de retorno, linha 1, campo (campo não lido): caractere de controle (código 129) na posição 200; o "
       "arquivo está danificado"},
      {"caractere ilegivel", l400, [](QStringList l) { l[1] = Trocar(l[1], 120, QString(QChar(0xFFFD))); return l; },
       "Arquivo de retorno, linha 2, campo SeuNumero: caractere ilegível na posição 120 (o texto não está na "
       "codificação que a marca de início do arquivo indica); o arquivo está danificado"},
      {"contagem do trailer", l400, [](QStringList l) { l[6] = Trocar(l[6], 395, "000008"); return l; },
       "Arquivo de retorno, linha 7, campo NumeroSequencial: o trailer conta 8, mas o arquivo tem 7; o arquivo está "
       "incompleto ou tem registros a mais"},
      {"registro repetido", l400, [](QStringList l) { l.insert(2, l[1]); return teste::ComContagens(l, false); },
       "Arquivo de retorno, linha 3, campo NumeroSequencial: o registro tem o número 2, mas o esperado é 3; um "
       "registro está repetido ou falta"},
      {"segundo header", l400, [](QStringList l) { l.insert(2, l.first()); return teste::ComContagens(l); },
       "Arquivo de retorno, linha 3: um segundo header de arquivo; um arquivo de retorno traz um só arquivo"},
      {"segundo arquivo", l400, [](QStringList l) { return l + l; },
       "Arquivo de retorno, linha 8: um segundo header de arquivo, depois do trailer da linha 7; um arquivo de "
       "retorno traz um só arquivo"},
      {"trailer antes do fim", l400, [](QStringList l) { l.append(l.last()); return l; },
       "Arquivo de retorno, linha 7: trailer de arquivo antes da última linha (8); um arquivo de retorno traz um só "
       "arquivo"},
      {"sem header", l400, [](QStringList l) { l[0] = Trocar(l[0], 1, "1"); return l; },
       "Arquivo de retorno, linha 1: registro do tipo \"1\" inesperado; esperado: o header do arquivo (0)"},
      {"detalhe de outro tipo", l400, [](QStringList l) { l[1] = Trocar(l[1], 1, "7"); return l; },
       "Arquivo de retorno, linha 2: registro do tipo \"7\" inesperado; esperado: um registro de detalhe do tipo "
       "\"1\" ou \"8\""},
      {"lote de outro numero", l240, [](QStringList l) { l[1] = Trocar(l[1], 4, "0002"); return l; },
       "Arquivo de retorno, linha 2, campo Lote: o lote tem o número 2, mas o esperado é 1; um lote está repetido ou "
       "falta"},
      {"registro que o lote nao define", l240,
       [](QStringList l) { l.insert(2, Trocar(l[1], 8, "7")); return teste::ComContagens(l); },
       "Arquivo de retorno, linha 3: registro do tipo \"7\" inesperado; esperado: um detalhe (3) ou o trailer do "
       "lote (5)"},
      {"T sem o seu U", l240, [](QStringList l) { l.removeAt(3); return teste::ComContagens(l); },
       "Arquivo de retorno, linha 4: segmento \"Y\" inesperado; esperado: o segmento U do segmento T da linha 3"},
      {"segmento que o layout nao define", l240, [](QStringList l) { l[2] = Trocar(l[2], 14, "P"); return l; },
       "Arquivo de retorno, linha 3: segmento \"P\" inesperado; esperado: um segmento T (início de um título), um "
       "segmento Y depois do U, ou o trailer do lote"},
      {"detalhe fora de lote", l240, [](QStringList l) { l.removeAt(1); return teste::ComContagens(l); },
       "Arquivo de retorno, linha 2: registro do tipo \"3\" inesperado; esperado: o header de um lote (1) ou o "
       "trailer do arquivo (9)"},
      {"lote aberto", l240, [](QStringList l) { l.insert(2, l[1]); return l; },
       "Arquivo de retorno, linha 3: registro do tipo \"1\" inesperado; esperado: o trailer (5) do lote aberto na "
       "linha 2 antes de outro header de lote ou do trailer do arquivo"},
      {"registro de outro banco", l240, [](QStringList l) { l[3] = Trocar(l[3], 1, "341"); return l; },
       "Arquivo de retorno, linha 4, campo Banco: \"341\", mas o arquivo ou lote em que o registro está é \"748\""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Preparar(c.leitor);
    QStringList linhas = c.estragar(teste::LinhasDeTeste(QString::fromLatin1(c.leitor.arquivo)));
    EXPECT_EQ(Recusa(c.leitor, linhas), QString::fromUtf8(c.mensagem));
  }
}

// A refusal after the beneficiary was taken from the header, and one after
// titles were made, leave no title either (not half a file handed over as
// data) and the beneficiary as it was.
TEST_F(RetornoEstrutura, RecusaDepoisDeLerOCedenteEOsTitulosNaoDeixaTitulo) {
  for (const Leitor& r : kLeitores) {
    SCOPED_TRACE(r.nome);
    Preparar(r);
    QStringList linhas = teste::LinhasDeTeste(QString::fromLatin1(r.arquivo));
    // An amount of the last title that cannot be read.
    const int ultimo = static_cast<int>(linhas.size()) - (r.layout == c400 ? 2 : 3);
    linhas[ultimo] = Trocar(linhas[ultimo], r.layout == c400 ? 254 : 78, QStringLiteral("1.0"));
    const TCobBancoClass* regras = boleto.Banco()->BancoClass();
    EXPECT_TRUE(Recusa(r, linhas).startsWith(QStringLiteral("Arquivo de retorno, linha %1,").arg(ultimo + 1)));
    ConferirComoAntes(regras);
  }
}

// Through the component's front: a file of bank 001 read with
// LeCedenteRetorno switches to that bank's rules (the base rules here),
// which refuse it by name; the Sicredi rules in force before come back, the
// same object, the message carries the file's name in quotes, and the
// layout stays the one the file's first line tells.
TEST_F(RetornoEstrutura, ArquivoDoBanco001RecusadoDevolveOBancoAnterior) {
  const Leitor& sicredi400 = kLeitores[1];
  Preparar(sicredi400);
  boleto.SetLayoutRemessa(c240);
  const TCobBancoClass* regras = boleto.Banco()->BancoClass();
  QStringList linhas = teste::LinhasDeTeste(QString::fromLatin1(sicredi400.arquivo));
  linhas[0] = Trocar(linhas[0], 77, QStringLiteral("001"));
  QBuffer buffer;
  buffer.setData(cob::ToCp1252(linhas.join(QStringLiteral("\r\n"))));
  buffer.open(QIODevice::ReadOnly);
  QString mensagem;
  try {
    boleto.LerRetorno(&buffer);
  } catch (const ECobException& e) {
    mensagem = e.Mensagem();
  }
  EXPECT_EQ(mensagem, QStringLiteral("\"retorno.ret\" não é um arquivo de retorno do Não definido"));
  EXPECT_EQ(boleto.Banco()->TipoCobranca(), cobSicred);
  EXPECT_EQ(boleto.LayoutRemessa(), c400);  // the layout detected stays
  ConferirComoAntes(regras);
}

// What a read left of each title, to compare two reads of the same file.
QStringList Titulos(TCobBoleto& ABoleto) {
  QStringList titulos;
  for (int i = 0; i < ABoleto.ListadeBoletos()->Count(); ++i) {
    TCobTitulo* t = ABoleto.ListadeBoletos()->Items(i);
    const TCobBoletoPIXQRCode* pix = t->QrCode();
    titulos << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                   .arg(t->SeuNumero(), t->NossoNumero(), t->ValorDocumento().ToString(), t->ValorRecebido().ToString())
                   .arg(t->DataOcorrencia())
                   .arg(t->MotivoRejeicaoComando().join(u','), pix->url(), pix->txId(), pix->emv());
  }
  return titulos;
}

// A file as a transfer may deliver it: the lines joined by AFim, AFim after
// the last one too, then AEnchimento.
QByteArray Transferido(const QStringList& ALinhas, const QString& AFim, const QByteArray& AEnchimento = {}) {
  return cob::ToCp1252(ALinhas.join(AFim) + AFim) + AEnchimento;
}

class RetornoTransferido : public RetornoEstrutura {
 protected:
  // ANoFim: the stream is handed over positioned at its end.
  QString LerBytes(const QByteArray& ABytes, bool ANoFim = false) {
    QBuffer buffer;
    buffer.setData(ABytes);
    buffer.open(QIODevice::ReadOnly);
    if (ANoFim) buffer.seek(buffer.size());
    try {
      boleto.LerRetorno(&buffer);
    } catch (const ECobException& e) {
      return e.Mensagem();
    }
    return QStringLiteral("(lido)");
  }
  // The same bytes as a file the front finds by NomeArqRetorno in
  // DirArqRetorno.
  QString LerArquivo(const QByteArray& ABytes) {
    QTemporaryDir pasta;
    QFile arquivo(pasta.filePath(QStringLiteral("transferido.ret")));
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(ABytes) != ABytes.size()) return QStringLiteral("(sem arquivo)");
    arquivo.close();
    boleto.SetDirArqRetorno(pasta.path());
    boleto.SetNomeArqRetorno(QStringLiteral("transferido.ret"));
    try {
      boleto.LerRetorno();
    } catch (const ECobException& e) {
      return e.Mensagem().section(QStringLiteral("\r\n"), -1);
    }
    return QStringLiteral("(lido)");
  }
};

// Line ends of another system and padding after the trailer are not
// records: each variant of the hand-made files reads as the clean file.
TEST_F(RetornoTransferido, QuebrasDeLinhaEEnchimentoLemComoOArquivoLimpo) {
  const QString crlf = QStringLiteral("\r\n");
  struct Variante {
    const char* nome;
    std::function<QByteArray(const QStringList&)> bytes;
  };
  const Variante variantes[] = {
      // A CR LF file sent again through an ASCII-mode transfer.
      {"CR CR LF", [](const QStringList& l) { return Transferido(l, QStringLiteral("\r\r\n")); }},
      {"LF CR", [](const QStringList& l) { return Transferido(l, QStringLiteral("\n\r")); }},
      {"linha vazia entre todos os registros", [&](const QStringList& l) { return Transferido(l, crlf + crlf); }},
      {"linhas vazias depois do header e entre T e U",
       [&](const QStringList& l) {
         QStringList v = l;
         v.insert(3, QString());
         v.insert(1, QString());
         v.insert(1, QString());
         return Transferido(v, crlf);
       }},
      {"Ctrl-Z no fim", [&](const QStringList& l) { return Transferido(l, crlf, "\x1A"); }},
      {"Ctrl-Z colado ao trailer",
       [&](const QStringList& l) { return cob::ToCp1252(l.join(crlf)) + "\x1A"; }},
      {"Ctrl-Z e brancos colados ao trailer, depois NUL e linhas",
       [&](const QStringList& l) {
         return cob::ToCp1252(l.join(crlf)) + QByteArray("\x1A\x1A  \r\n\0\0\0\r\n\r\n   \n\x1A", 17);
       }},
      {"NUL, brancos e Ctrl-Z em linhas depois do trailer",
       [&](const QStringList& l) { return Transferido(l, crlf, QByteArray("\0\0\r\n    \r\n\x1A\x1A\x1A\r\n", 15)); }},
      {"CR CR LF com Ctrl-Z no fim",
       [](const QStringList& l) { return Transferido(l, QStringLiteral("\r\r\n"), "\x1A"); }},
      // A byte-order mark: the text is UTF-8 and the mark is no character
      // of the header.
      {"BOM UTF-8 e CR CR LF",
       [](const QStringList& l) { return "\xEF\xBB\xBF" + (l.join(QStringLiteral("\r\r\n")) + "\r\r\n").toUtf8(); }},
      {"quebras de linha misturadas",
       [](const QStringList& l) {
         const char* fins[] = {"\r\n", "\n", "\r", "\r\r\n", "\n\r", "\n\n"};
         QByteArray bytes;
         for (qsizetype i = 0; i < l.size(); ++i) bytes += cob::ToCp1252(l.at(i)) + fins[i % std::size(fins)];
         return bytes;
       }},
      {"so NUL depois do trailer", [&](const QStringList& l) { return Transferido(l, crlf, QByteArray(64, '\0')); }},
      {"NUL colado ao trailer",
       [&](const QStringList& l) { return cob::ToCp1252(l.join(crlf)) + QByteArray(3, '\0'); }},
      {"LF CR com Ctrl-Z colado ao trailer",
       [](const QStringList& l) { return cob::ToCp1252(l.join(QStringLiteral("\n\r"))) + "\x1A\x1A"; }},
  };
  for (const Leitor& r : kLeitores) {
    const QStringList linhas = teste::LinhasDeTeste(QString::fromLatin1(r.arquivo));
    Preparar(r);
    ASSERT_EQ(LerBytes(Transferido(linhas, crlf)), QStringLiteral("(lido)"));
    const QStringList limpo = Titulos(boleto);
    ASSERT_EQ(limpo.size(), r.titulos);
    {
      // The same object reads the same file again, from a stream left at
      // its end: the same titles, not twice as many.
      SCOPED_TRACE(std::string(r.nome) + ": segunda leitura, stream no fim");
      EXPECT_EQ(LerBytes(Transferido(linhas, crlf), true), QStringLiteral("(lido)"));
      EXPECT_EQ(Titulos(boleto), limpo);
    }
    if (r.banco == cobSicred && r.layout == c240) {
      ASSERT_TRUE(limpo.first().endsWith(QStringLiteral("|TxId0001aBc|") + boleto.ListadeBoletos()->Items(0)->QrCode()->emv()));
      ASSERT_FALSE(boleto.ListadeBoletos()->Items(0)->QrCode()->emv().isEmpty());  // the PIX segment was read
    }
    for (const Variante& v : variantes) {
      SCOPED_TRACE(std::string(r.nome) + ": " + v.nome);
      Preparar(r);
      EXPECT_EQ(LerBytes(v.bytes(linhas)), QStringLiteral("(lido)"));
      EXPECT_EQ(Titulos(boleto), limpo);
      Preparar(r);
      EXPECT_EQ(LerArquivo(v.bytes(linhas)), QStringLiteral("(lido)"));
      EXPECT_EQ(Titulos(boleto), limpo);
    }
  }
}

// Padding runs as the front reads it: a million line ends after the
// trailer read as the clean file; padding followed by a record keeps every
// one of its lines in its place, so the refusal names the right lines.
TEST_F(RetornoTransferido, EnchimentoLongoEOQueVemDepoisDele) {
  const QString crlf = QStringLiteral("\r\n");
  for (const Leitor& r : kLeitores) {
    SCOPED_TRACE(r.nome);
    const QStringList linhas = teste::LinhasDeTeste(QString::fromLatin1(r.arquivo));
    const int n = static_cast<int>(linhas.size());
    Preparar(r);
    ASSERT_EQ(LerBytes(Transferido(linhas, crlf)), QStringLiteral("(lido)"));
    const QStringList limpo = Titulos(boleto);

    Preparar(r);
    EXPECT_EQ(LerBytes(Transferido(linhas, crlf, QByteArray(1000000, '\n'))), QStringLiteral("(lido)"));
    EXPECT_EQ(Titulos(boleto), limpo);

    // After the trailer: 3 empty lines, a Ctrl-Z, 2 empty lines, blanks,
    // then a record.
    Preparar(r);
    EXPECT_EQ(LerBytes(Transferido(linhas, crlf, "\r\n\r\n\r\n\x1A\r\n\r\n\r\n  \r\n" + cob::ToCp1252(linhas[1]))),
              QStringLiteral("Arquivo de retorno, linha %1: trailer de arquivo antes da última linha (%2); um arquivo de "
                             "retorno traz um só arquivo")
                  .arg(n)
                  .arg(n + 8));
    EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);

    // Between the header and the next record: 2 empty lines, blanks (line
    // 4) and 1000 empty lines.
    QStringList entre = linhas;
    for (int i = 0; i < 1000; ++i) entre.insert(1, QString());
    entre.insert(1, QStringLiteral("  "));
    entre.insert(1, QString());
    entre.insert(1, QString());
    Preparar(r);
    EXPECT_EQ(LerBytes(Transferido(entre, crlf)),
              QStringLiteral("Arquivo de retorno, linha 4: o registro tem 2 caracteres, mas o layout pede %1")
                  .arg(Largura(r)));
  }
}

// The most heap the process held while AVer ran, less what it held before,
// measured in a child process so that nothing before it counts; AVer's
// text comes back with it. -1 when the system cannot tell, -2 when the
// child did not end its work (killed, out of memory).
std::pair<long long, QString> PicoDaMemoria(const std::function<QString()>& AVer) {
  const auto status = [](const char* ACampo) -> long long {
    std::ifstream arquivo("/proc/self/status");
    std::string linha;
    const std::string prefixo = std::string(ACampo) + ':';
    while (std::getline(arquivo, linha))
      if (linha.rfind(prefixo, 0) == 0) return std::stoll(linha.substr(prefixo.size())) * 1024;
    return -1;
  };
  int canal[2];
  if (pipe(canal) != 0) return {-2, QString()};
  const pid_t filho = fork();
  if (filho < 0) return {-2, QString()};
  if (filho == 0) {
    close(canal[0]);
    long long pico = -1;
    QByteArray texto;
    std::FILE* zerar = std::fopen("/proc/self/clear_refs", "w");
    if (zerar && std::fputs("5", zerar) >= 0 && std::fclose(zerar) == 0) {
      const long long antes = status("VmRSS");
      texto = AVer().toUtf8();
      const long long maximo = status("VmHWM");
      if (antes >= 0 && maximo >= 0) pico = maximo - antes;
    }
    [[maybe_unused]] auto escrito = write(canal[1], &pico, sizeof pico);
    escrito = write(canal[1], texto.constData(), static_cast<std::size_t>(texto.size()));
    _exit(0);
  }
  close(canal[1]);
  long long pico = -2;
  if (read(canal[0], &pico, sizeof pico) != sizeof pico) pico = -2;
  QByteArray texto;
  char bloco[4096];
  for (ssize_t n; (n = read(canal[0], bloco, sizeof bloco)) > 0;) texto.append(bloco, n);
  close(canal[0]);
  int estado = 0;
  waitpid(filho, &estado, 0);
  return {pico, QString::fromUtf8(texto)};
}

// Padding after the trailer is counted, not kept: tens of megabytes of
// it, in lines that change from one to the next, or followed by a record
// (refused as a record after the trailer, naming its lines), take no more
// memory than the file's bytes, where a string per line took gigabytes.
TEST_F(RetornoTransferido, EnchimentoLongoNaoFicaNaMemoria) {
#if defined(__SANITIZE_ADDRESS__)
  // The sanitizer holds freed memory back in its quarantine, so the peak
  // here would count lines long let go: the test runs again in a program
  // of its own with no quarantine.
  if (!qEnvironmentVariableIsSet("QUELVARO_TESTE_SEM_QUARENTENA")) {
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QUELVARO_TESTE_SEM_QUARENTENA"), QStringLiteral("1"));
    ambiente.insert(QStringLiteral("ASAN_OPTIONS"),
                    ambiente.value(QStringLiteral("ASAN_OPTIONS")) +
                        QStringLiteral(":quarantine_size_mb=0:thread_local_quarantine_size_kb=0"));
    QProcess programa;
    programa.setProcessEnvironment(ambiente);
    programa.setProcessChannelMode(QProcess::MergedChannels);
    programa.start(QStringLiteral("/proc/self/exe"),
                   {QStringLiteral("--gtest_filter=RetornoTransferido.EnchimentoLongoNaoFicaNaMemoria")});
    ASSERT_TRUE(programa.waitForFinished(540000));
    const QString saida = QString::fromUtf8(programa.readAll());
    if (saida.contains(QLatin1String("[  SKIPPED ] 1 test"))) GTEST_SKIP() << saida.toStdString();
    ASSERT_EQ(programa.exitStatus(), QProcess::NormalExit) << saida.toStdString();
    EXPECT_EQ(programa.exitCode(), 0) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QLatin1String("[  PASSED  ] 1 test"))) << saida.toStdString();
    return;
  }
#endif
  constexpr qsizetype kMega = 1024 * 1024;
  constexpr qsizetype kEnchimento = 8 * kMega;
  constexpr long long kLimite = 4 * kEnchimento;
  const QString crlf = QStringLiteral("\r\n");
  // Empty lines and lines of a blank, by turns, in CR, LF and CR LF.
  QByteArray alternado;
  alternado.reserve(kEnchimento);
  while (alternado.size() < kEnchimento) alternado += QByteArray(" \r\n\r \n\n\0\r\x1A\n", 11);
  const qsizetype linhasAlternado = alternado.size() / 11 * 6;
  const QByteArray vazias(kEnchimento, '\n');
  for (const Leitor& r : kLeitores) {
    SCOPED_TRACE(r.nome);
    const QStringList linhas = teste::LinhasDeTeste(QString::fromLatin1(r.arquivo));
    const int n = static_cast<int>(linhas.size());
    Preparar(r);
    ASSERT_EQ(LerBytes(Transferido(linhas, crlf)), QStringLiteral("(lido)"));
    const QStringList limpo = Titulos(boleto);
    struct Caso {
      const char* nome;
      QByteArray bytes;
      QString resultado;
    };
    const Caso casos[] = {
        {"enchimento alternado", Transferido(linhas, crlf, alternado), QStringLiteral("(lido)")},
        {"linhas vazias e um registro",
         Transferido(linhas, crlf, vazias + cob::ToCp1252(linhas[1]) + "\r\n"),
         kTrailerAntesDoFimRetorno.arg(n).arg(n + kEnchimento + 1)},
        {"enchimento alternado e um header",
         Transferido(linhas, crlf, alternado + cob::ToCp1252(linhas[0]) + "\r\n\r\n"),
         kSegundoArquivoRetorno.arg(n + linhasAlternado + 1).arg(n)},
    };
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nome);
      Preparar(r);
      const auto [pico, resultado] = PicoDaMemoria([&] {
        const QString lido = LerBytes(c.bytes);
        return lido == QLatin1String("(lido)") && Titulos(boleto) != limpo ? QStringLiteral("(outros titulos)") : lido;
      });
      if (pico == -1) GTEST_SKIP() << "the system does not tell the process's memory";
      ASSERT_GE(pico, 0) << "the read did not end";
      EXPECT_EQ(resultado, c.resultado);
      EXPECT_LT(pico, kLimite);
    }
  }
}

// Empty lines stay lines: a refusal names the line where an editor shows
// it, counting every CR LF, CR and LF as one line end (so CR CR LF and LF
// CR put an empty line after each record). A record number is refused at
// its line too.
TEST_F(RetornoTransferido, RecusaNomeiaALinhaDoArquivo) {
  struct Variante {
    const char* nome;
    const char* fim;
    int linhasPorRegistro;
  };
  const Variante variantes[] = {
      {"CR LF", "\r\n", 1},
      {"CR CR LF", "\r\r\n", 2},
      {"LF CR", "\n\r", 2},
      {"linha vazia entre registros", "\n\n", 2},
      {"duas linhas vazias entre registros", "\r\n\r\n\r\n", 3},
  };
  for (const Leitor& r : kLeitores) {
    QStringList linhas = teste::LinhasDeTeste(QString::fromLatin1(r.arquivo));
    // An amount of the last title that cannot be read...
    const int ultimo = static_cast<int>(linhas.size()) - (r.layout == c400 ? 2 : 3);
    QStringList valor = linhas;
    valor[ultimo] = Trocar(valor[ultimo], r.layout == c400 ? 254 : 78, QStringLiteral("1.0"));
    // ...and the record before it repeated with its own number.
    QStringList repetido = linhas;
    const int numeroEm = r.layout == c400 ? 395 : 9;
    repetido[ultimo] = Trocar(repetido[ultimo], numeroEm, repetido[ultimo - 1].mid(numeroEm - 1, r.layout == c400 ? 6 : 5));
    for (const Variante& v : variantes) {
      SCOPED_TRACE(std::string(r.nome) + ": " + v.nome);
      const int linha = ultimo * v.linhasPorRegistro + 1;
      Preparar(r);
      EXPECT_TRUE(LerBytes(Transferido(valor, QString::fromLatin1(v.fim)))
                      .startsWith(QStringLiteral("Arquivo de retorno, linha %1, campo ").arg(linha)));
      EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);
      Preparar(r);
      const QString mensagem = LerBytes(Transferido(repetido, QString::fromLatin1(v.fim)));
      EXPECT_EQ(mensagem, NumeroRegistro(linha, r.layout == c400 ? "NumeroSequencial" : "NumeroRegistro", ultimo - (r.layout == c400 ? 0 : 2) ,
                                         ultimo + 1 - (r.layout == c400 ? 0 : 2)));
    }
  }
}

// A caller that logs a refusal and settles the list settles nothing: a
// refused file after a good one leaves the list empty, however far the
// reader got (the header only, or titles read before the fault).
TEST_F(RetornoTransferido, RecusaDepoisDeUmaBoaLeituraDeixaAListaVazia) {
  const QString crlf = QStringLiteral("\r\n");
  struct Estrago {
    const char* nome;
    std::function<QStringList(QStringList, const Leitor&)> estragar;
  };
  const Estrago estragos[] = {
      {"cortado antes do trailer", [](QStringList l, const Leitor&) { l.removeLast(); return l; }},
      {"valor ilegivel no ultimo titulo",
       [](QStringList l, const Leitor& r) {
         const int ultimo = static_cast<int>(l.size()) - (r.layout == c400 ? 2 : 3);
         l[ultimo] = Trocar(l[ultimo], r.layout == c400 ? 254 : 78, QStringLiteral("1.0"));
         return l;
       }},
      {"de outro banco", [](QStringList l, const Leitor& r) {
         l[0] = Trocar(l[0], r.layout == c400 ? 77 : 1, QStringLiteral("341"));
         return l;
       }},
  };
  for (const Leitor& r : kLeitores) {
    const QStringList linhas = teste::LinhasDeTeste(QString::fromLatin1(r.arquivo));
    for (const Estrago& e : estragos) {
      for (const bool peloCaminho : {false, true}) {
        SCOPED_TRACE(std::string(r.nome) + ": " + e.nome + (peloCaminho ? ", pelo caminho" : ", pelo stream"));
        const auto ler = [&](const QByteArray& ABytes) { return peloCaminho ? LerArquivo(ABytes) : LerBytes(ABytes); };
        Preparar(r);
        ASSERT_EQ(ler(Transferido(linhas, crlf)), QStringLiteral("(lido)"));
        ASSERT_EQ(boleto.ListadeBoletos()->Count(), r.titulos);
        // The beneficiary the good file gave stays, and the layout is the
        // one detected whatever the caller set.
        const QString cedente = Cedente().Nome() + u'|' + Cedente().CodigoCedente() + u'|' + Cedente().CNPJCPF();
        boleto.SetLayoutRemessa(r.layout == c400 ? c240 : c400);
        EXPECT_NE(ler(Transferido(e.estragar(linhas, r), crlf)), QStringLiteral("(lido)"));
        EXPECT_EQ(boleto.ListadeBoletos()->Count(), 0);
        EXPECT_EQ(boleto.LayoutRemessa(), r.layout);
        EXPECT_EQ(Cedente().Nome() + u'|' + Cedente().CodigoCedente() + u'|' + Cedente().CNPJCPF(), cedente);
        EXPECT_EQ(boleto.Banco()->TipoCobranca(), r.banco);
      }
    }
  }
}

// Faults in the bytes as a transfer may leave them, through the front: a
// Ctrl-Z or a lone CR inside a record, a file that is only padding after
// its header, a record after the trailer's padding. Each is refused naming
// the line, and no title is left.
TEST_F(RetornoTransferido, EstragosDosBytesSaoRecusadosNomeandoALinha) {
  const QString crlf = QStringLiteral("\r\n");
  struct Estrago {
    const char* nome;
    std::function<QByteArray(const QStringList&, const Leitor&)> bytes;
    std::function<QString(const QStringList&, const Leitor&)> mensagem;
  };
  // The first title record (from 0) and its text field.
  const auto primeiroTitulo = [](const Leitor& r) { return r.layout == c400 ? 1 : 2; };
  const Estrago estragos[] = {
      {"Ctrl-Z no meio de um registro",
       [&](QStringList l, const Leitor& r) {
         l[primeiroTitulo(r)] = Trocar(l[primeiroTitulo(r)], r.textoLivre, QStringLiteral("\x1A"));
         return Transferido(l, crlf);
       },
       [&](const QStringList&, const Leitor& r) {
         return Controle(primeiroTitulo(r) + 1, r.nomeTextoLivre, 26, r.textoLivre);
       }},
      // A file marked UTF-8 holding a byte of the code page ("Ç" as 0xC7):
      // no character of it is guessed.
      {"BOM UTF-8 e um byte que nao e UTF-8",
       [&](QStringList l, const Leitor& r) {
         l[primeiroTitulo(r)] = Trocar(l[primeiroTitulo(r)], r.textoLivre, QStringLiteral("\x01"));
         return "\xEF\xBB\xBF" + Transferido(l, crlf).replace('\x01', '\xC7');
       },
       [&](const QStringList&, const Leitor& r) {
         return kCaractereIlegivelRetorno.arg(primeiroTitulo(r) + 1)
             .arg(QString::fromLatin1(r.nomeTextoLivre))
             .arg(r.textoLivre);
       }},
      {"CR sozinho dentro de um registro",
       [&](QStringList l, const Leitor& r) {
         l[primeiroTitulo(r)].insert(99, u'\r');
         return Transferido(l, crlf);
       },
       [&](const QStringList&, const Leitor& r) {
         return kRegistroRetornoLargura.arg(primeiroTitulo(r) + 1).arg(99).arg(Largura(r));
       }},
      {"so enchimento depois do header",
       [&](const QStringList& l, const Leitor&) {
         return Transferido({l.first()}, crlf, QByteArray("\x1A\r\n\0\0  \r\n\r\n\x1A", 13));
       },
       [](const QStringList&, const Leitor&) { return kRetornoSemTrailer.arg(1); }},
      {"trailer, linha vazia e outro registro",
       [&](const QStringList& l, const Leitor&) { return Transferido(l + QStringList{QString(), l[1]}, crlf); },
       [](const QStringList& l, const Leitor&) { return kTrailerAntesDoFimRetorno.arg(l.size()).arg(l.size() + 2); }},
      // The padding after the trailer is padding only when the file ends
      // with it: a record after it is a record after the trailer.
      {"trailer, Ctrl-Z e NUL e outro registro",
       [&](const QStringList& l, const Leitor&) {
         return Transferido(l + QStringList{QStringLiteral("\x1A"), QString(2, QChar(0)), l[1]}, crlf);
       },
       [](const QStringList& l, const Leitor&) { return kTrailerAntesDoFimRetorno.arg(l.size()).arg(l.size() + 3); }},
      {"Ctrl-Z colado ao trailer e outro registro",
       [&](const QStringList& l, const Leitor&) {
         return cob::ToCp1252(l.join(crlf)) + "\x1A\r\n" + cob::ToCp1252(l[1]) + "\r\n";
       },
       [](const QStringList& l, const Leitor&) { return kTrailerAntesDoFimRetorno.arg(l.size()).arg(l.size() + 1); }},
      // The front refuses a record after the trailer as it reads the
      // bytes, before a reader looks at the records: a fault before the
      // trailer (here a title sent twice) is not the one named.
      {"titulo repetido antes do trailer e outro registro depois dele",
       [&](QStringList l, const Leitor& r) {
         l.insert(primeiroTitulo(r), l[primeiroTitulo(r)]);
         return Transferido(l + QStringList{QString(), l[1]}, crlf);
       },
       [](const QStringList& l, const Leitor&) {
         return kTrailerAntesDoFimRetorno.arg(l.size() + 1).arg(l.size() + 3);
       }},
  };
  for (const Leitor& r : kLeitores) {
    const QStringList linhas = teste::LinhasDeTeste(QString::fromLatin1(r.arquivo));
    for (const Estrago& e : estragos) {
      SCOPED_TRACE(std::string(r.nome) + ": " + e.nome);
      Preparar(r);
      boleto.SetLayoutRemessa(r.layout == c400 ? c240 : c400);
      const TCobBancoClass* regras = boleto.Banco()->BancoClass();
      EXPECT_EQ(LerBytes(e.bytes(linhas, r)), e.mensagem(linhas, r));
      ConferirComoAntes(regras);
      EXPECT_EQ(boleto.LayoutRemessa(), r.layout);
    }
  }
}

// Record numbers catch a block sent twice with its own numbers, and the
// lot numbers a lot sent twice; they cannot tell a block sent twice and
// numbered again (counts adjusted) from two titles of the same data, which
// a bank may well send (an entry confirmed twice): that file reads, one
// title per block.
TEST_F(RetornoTransferido, LotesEBlocosRepetidos) {
  const QString crlf = QStringLiteral("\r\n");
  struct Caso {
    const char* nome;
    TCobLayoutRemessa layout;
    // The file made of the hand-made one's lines; AMensagem the refusal
    // expected (empty: it reads) and ATitulos the titles of a file read.
    std::function<QStringList(const QStringList&, const Leitor&, QString& AMensagem, int& ATitulos)> arquivo;
  };
  // CNAB 240: the lot of the hand-made file (lot header to lot trailer),
  // with the lot number ANumero.
  const auto lote = [](const QStringList& l, const char* ANumero) {
    QStringList linhas = l.mid(1, l.size() - 2);
    for (QString& linha : linhas) linha = Trocar(linha, 4, QString::fromLatin1(ANumero));
    return linhas;
  };
  const Caso casos[] = {
      {"dois lotes, cada um numerando de 1", c240,
       [&](const QStringList& l, const Leitor& r, QString&, int& titulos) {
         titulos = 2 * r.titulos;
         return teste::ComContagens(QStringList{l.first()} + lote(l, "0001") + lote(l, "0002") + QStringList{l.last()});
       }},
      // The record number runs within its lot: it starts again at 1.
      {"numeracao seguindo do primeiro lote no segundo", c240,
       [&](const QStringList& l, const Leitor&, QString& mensagem, int&) {
         QStringList a =
             teste::ComContagens(QStringList{l.first()} + lote(l, "0001") + lote(l, "0002") + QStringList{l.last()});
         const int detalhes = static_cast<int>(l.size()) - 4;
         const int inicio2 = 1 + detalhes + 2 + 1;  // the second lot's first detail
         for (int k = 0; k < detalhes; ++k)
           a[inicio2 + k] = Trocar(a[inicio2 + k], 9, QString::number(detalhes + k + 1).rightJustified(5, u'0'));
         mensagem = NumeroRegistro(inicio2 + 1, "NumeroRegistro", detalhes + 1, 1);
         return a;
       }},
      {"lote repetido com o seu numero", c240,
       [&](const QStringList& l, const Leitor&, QString& mensagem, int&) {
         mensagem = kNumeroLoteRetorno.arg(static_cast<int>(l.size())).arg(1).arg(2);
         return teste::ComContagens(QStringList{l.first()} + lote(l, "0001") + lote(l, "0001") + QStringList{l.last()});
       }},
      {"primeiro lote com o numero 2", c240,
       [&](const QStringList& l, const Leitor&, QString& mensagem, int&) {
         mensagem = kNumeroLoteRetorno.arg(2).arg(2).arg(1);
         return QStringList{l.first()} + lote(l, "0002") + QStringList{l.last()};
       }},
      {"titulo repetido e numerado de novo no lote", c240,
       [&](const QStringList& l, const Leitor& r, QString&, int& titulos) {
         titulos = r.titulos + 1;
         QStringList a = l;
         a.insert(4, l[3]);
         a.insert(4, l[2]);
         return teste::ComContagens(a);
       }},
      {"titulo repetido e numerado de novo", c400,
       [&](const QStringList& l, const Leitor& r, QString&, int& titulos) {
         titulos = r.titulos + 1;
         QStringList a = l;
         a.insert(2, l[1]);
         return teste::ComContagens(a);
       }},
  };
  for (const Leitor& r : kLeitores) {
    const QStringList linhas = teste::LinhasDeTeste(QString::fromLatin1(r.arquivo));
    for (const Caso& c : casos) {
      if (c.layout != r.layout) continue;
      SCOPED_TRACE(std::string(r.nome) + ": " + c.nome);
      QString mensagem;
      int titulos = 0;
      const QStringList arquivo = c.arquivo(linhas, r, mensagem, titulos);
      Preparar(r);
      EXPECT_EQ(LerBytes(Transferido(arquivo, crlf)), mensagem.isEmpty() ? QStringLiteral("(lido)") : mensagem);
      EXPECT_EQ(boleto.ListadeBoletos()->Count(), mensagem.isEmpty() ? titulos : 0);
    }
  }
}

// With LeCedenteRetorno the front switches from the base rules to the
// rules of the file's bank; when that reader refuses the file, the base
// rules come back (the same object), and with them the beneficiary, the
// file data and an empty list.
TEST_F(RetornoTransferido, RecusaDeOutroBancoDevolveAsRegrasBase) {
  const QString crlf = QStringLiteral("\r\n");
  struct Caso {
    const char* nome;
    const Leitor& base;
    const char* arquivo;
    std::function<QStringList(QStringList)> estragar;
    std::function<QString(const QStringList& AEstragado)> mensagem;
  };
  const Caso casos[] = {
      {"sicredi 400, valor ilegivel", kLeitores[0], "retorno/sicredi_400.ret",
       [](QStringList l) { l[5] = Trocar(l[5], 254, QStringLiteral("1.0")); return l; },
       [](const QStringList& l) {
         return QStringLiteral("Arquivo de retorno, linha 6, campo ValorRecebido: \"%1\" não é um valor (só dígitos)")
             .arg(l[5].mid(253, 13));
       }},
      // Refused by the front, after it switched rules.
      {"sicredi 400, CR sozinho num registro", kLeitores[0], "retorno/sicredi_400.ret",
       [](QStringList l) { l[1].insert(99, u'\r'); return l; },
       [](const QStringList&) { return kRegistroRetornoLargura.arg(2).arg(99).arg(400); }},
      {"sicredi 240, segmento Y sem txid", kLeitores[2], "retorno/sicredi_240.ret",
       [](QStringList l) { l[4] = Trocar(l[4], 159, QString(35, u' ')); return l; },
       [](const QStringList&) { return QStringLiteral("URL e TXID é obrigatório!"); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Preparar(c.base);
    ASSERT_EQ(boleto.Banco()->TipoCobranca(), cobNenhum);
    const TCobBancoClass* regras = boleto.Banco()->BancoClass();
    const QStringList estragado = c.estragar(teste::LinhasDeTeste(QString::fromLatin1(c.arquivo)));
    EXPECT_EQ(LerBytes(Transferido(estragado, crlf)), c.mensagem(estragado));
    EXPECT_EQ(boleto.Banco()->TipoCobranca(), cobNenhum);
    ConferirComoAntes(regras);
  }
}

}  // namespace
