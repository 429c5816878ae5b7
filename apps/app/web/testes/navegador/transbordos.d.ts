/** See transbordos.js: what spills out of its box or is cut, one sentence each. */
export function transbordosNaPagina(): string[];
