    include TDFMacros.inc
    include TDFHeaders.inc

  BGLHeader 89,-89,179,-179,LWMHeader,TerrainHeaderStart

   LWMHeader  label  word

  LWMFileHeader 513,LWMIndexStart,LWMStart,LWMEnd

    LWMStart  label word

  datamark_0     label  word

  LWMDataAreaDrawPolygons 2,3,1,12,0
   LWMPoly2  4,0,0,3,0
        LWMPoint  39,39
        LWMPoint  199,39
        LWMPoint  199,199
        LWMPoint  39,199
   LWMPoly2  3,0,1,3,0
        LWMPoint  99,99
        LWMPoint  149,99
        LWMPoint  149,149

  LWMDataAreaDrawPolygons 2,3,1,13,0
   LWMPoly2  4,0,0,7,0
        LWMPoint  1,1
        LWMPoint  255,1
        LWMPoint  255,255
        LWMPoint  1,255
   LWMPoly2  4,0,1,7,0
        LWMPoint  59,59
        LWMPoint  189,59
        LWMPoint  189,189
        LWMPoint  59,189

  datamark_1     label  word


   Cell_384_125  EQU LWMCellID  0,0,3,384,125

     LWMIndexStart  label word

  LWMIndexHeader  1,LWMIndexData

  LWMIndexData  label  word
  LWMIndexEntry  Cell_384_125,LWMStart,datamark_0,datamark_1
  LWMEnd  label  word
