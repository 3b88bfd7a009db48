// Sicredi's motive tables as its manuals print them (banks/tabelas/*.tsv,
// compiled in by banks/CMakeLists.txt), read once on first use and never
// changed, so every thread may read them.
//
// CNAB 400: one table of motives serves every occurrence that carries
// motives, except occurrence 28 (tariffs), which has a table of its own; the
// one-letter codes "A" and "D" answer a protest instruction (occurrence 19)
// and nothing else. CNAB 240: tables A to F, each serving the occurrence
// codes its rows name, taken as the kinds those codes give in that layout.
// A code matches a row when it equals the row's code, or when both read as
// the same number ("1" and "01"). The text is the row's code, "-" (CNAB 400)
// or " - " (CNAB 240), and the row's text as the manual prints it.
#include <QStringList>
#include <algorithm>
#include <vector>

#include "banks/CobBancoSicredi.h"
#include "banks/CobBancoSicrediMotivos.h"
#include "banks/TabelasSicredi.inc"
#include "boleto/base/Text.h"

namespace sicredi {

namespace {

struct TMotivoManual {
  QString Codigo;
  int Numero = -1;  // the code's value when it is all digits
  QString Descricao;
  std::vector<TCobTipoOcorrencia> Tipos;  // CNAB 240: the kinds the row serves
};

struct TTabelasManual {
  std::vector<TMotivoManual> Motivos400;
  std::vector<TMotivoManual> Tarifas400;
  std::vector<TMotivoManual> Motivos240;
};

// The rows of a table: tab-separated fields after a header line; the last
// two fields are the code and its text, the ones before them AColunas.
std::vector<TMotivoManual> Ler(const char* ATexto, const char* ASeparador,
                               void (*AColunas)(TMotivoManual&, const QStringList&) = nullptr) {
  std::vector<TMotivoManual> linhas;
  const QStringList texto = QString::fromUtf8(ATexto).split(QLatin1Char('\n'));
  for (qsizetype i = 1; i < texto.size(); ++i) {
    const QString linha = texto[i].trimmed();
    if (linha.isEmpty()) continue;
    const QStringList campos = linha.split(QLatin1Char('\t'));
    if (campos.size() < 2) continue;
    TMotivoManual motivo;
    motivo.Codigo = campos[campos.size() - 2].trimmed();
    if (!motivo.Codigo.isEmpty() && cob::SoDigitos(motivo.Codigo)) motivo.Numero = motivo.Codigo.toInt();
    motivo.Descricao = motivo.Codigo + QLatin1String(ASeparador) + campos.back().trimmed();
    if (AColunas) AColunas(motivo, campos);
    linhas.push_back(std::move(motivo));
  }
  return linhas;
}

// The occurrence codes of a CNAB 240 row ("02, 03, 26, 30") as the kinds
// they give in that layout.
void Ocorrencias240(TMotivoManual& AMotivo, const QStringList& ACampos) {
  for (const QString& codigo : ACampos.value(1).split(QLatin1Char(','), Qt::SkipEmptyParts))
    AMotivo.Tipos.push_back(TCobBancoSicredi::TipoDoCodigoOcorrencia(c240, codigo.trimmed().toInt()));
}

const TTabelasManual& Tabelas() {
  static const TTabelasManual tabelas = [] {
    TTabelasManual t;
    t.Motivos400 = Ler(k_motivos_cnab400, "-");
    t.Tarifas400 = Ler(k_tarifas_ocorrencia28_cnab400, "-");
    t.Motivos240 = Ler(k_motivos_cnab240, " - ", &Ocorrencias240);
    return t;
  }();
  return tabelas;
}

bool Casa(const TMotivoManual& AMotivo, const QString& ACodigo, int ANumero) {
  return ACodigo == AMotivo.Codigo || (AMotivo.Numero >= 0 && ANumero == AMotivo.Numero);
}

}  // namespace

QString DescricaoDoManual(TCobLayoutRemessa ALayout, TCobTipoOcorrencia ATipo, const QString& ACodigo) {
  const TTabelasManual& tabelas = Tabelas();
  const int numero = cob::StrToIntDef(ACodigo, -1);
  if (ALayout == c240) {
    for (const TMotivoManual& m : tabelas.Motivos240) {
      if (std::find(m.Tipos.begin(), m.Tipos.end(), ATipo) != m.Tipos.end() && Casa(m, ACodigo, numero))
        return m.Descricao;
    }
    return {};
  }
  const bool tarifas = ATipo == toRetornoDebitoTarifas;
  for (const TMotivoManual& m : tarifas ? tabelas.Tarifas400 : tabelas.Motivos400) {
    if (m.Codigo.size() == 1 && ATipo != toRetornoRecebimentoInstrucaoProtestar) continue;
    if (Casa(m, ACodigo, numero)) return m.Descricao;
  }
  return {};
}

}  // namespace sicredi
