// common library
