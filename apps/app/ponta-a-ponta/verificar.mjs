// Checks that stop the run with a sentence saying what was seen and what was expected.

export function verificar(condicao, mensagem) {
  if (!condicao) throw new Error(mensagem);
}

export function igual(obtido, esperado, oQue) {
  verificar(
    JSON.stringify(obtido) === JSON.stringify(esperado),
    `${oQue}: obtido ${JSON.stringify(obtido)}, esperado ${JSON.stringify(esperado)}`,
  );
}
