! A Fortran host reads the message line of error code 249; the line's length
! is passed hidden after the arguments.
program consumer
  implicit none
  integer, external :: tcaelr
  integer :: code, status, r
  character*80 line
  code = 249
  status = -1
  r = tcaelr(code, line, status)
  print '(a, i0, a, i0, a, a)', 'tcaelr: result ', r, ', status ', status, ', line ', trim(line)
  if (r /= 0 .or. status /= 0) stop 1
  if (line /= 'COTE; CALCUL DE LA DIRECTION DE LA LIGNE DE COTE OU DE LA LIGNE DE RAPPEL') stop 1
end program consumer
